// Killing the game at any moment never loses a write the store acknowledged, and never
// leaves half of a transaction on disk. A child process writes in a loop and reports each
// acknowledged write through a pipe; the parent SIGKILLs it at a random moment, reopens the
// store and compares. GLOWCOIL_KILL_TRIALS raises the trial count for a longer soak.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

#include "engine/core/Random.h"
#include "engine/store/SqliteStore.h"
#include "support/TempDir.h"

using namespace engine;
using testing_support::TempDir;

namespace {

int Trials() {
  const char* env = std::getenv("GLOWCOIL_KILL_TRIALS");
  int n = env ? std::atoi(env) : 0;
  return n > 0 ? n : 100;
}

// Runs body in a child that reports acknowledged values through the pipe, kills it after
// delayUs microseconds and returns the last value it acknowledged (-1 for none). With
// afterFirstAck the delay starts at the child's first acknowledgement, so the kill lands
// while it writes even on a loaded machine; without it, the kill may also hit the opening.
int RunAndKill(const std::function<void(int fd)>& body, int delayUs, bool afterFirstAck) {
  int fds[2];
  if (pipe(fds) != 0) return -2;
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    body(fds[1]);
    _exit(0);
  }
  close(fds[1]);
  std::string bytes;
  char buf[4096];
  while (afterFirstAck && bytes.size() < sizeof(int)) {
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) break;  // the child ended without writing
    bytes.append(buf, size_t(n));
  }
  usleep(delayUs);
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  // The pipe keeps everything written before the kill; 4-byte writes arrive whole.
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) bytes.append(buf, size_t(n));
  close(fds[0]);
  if (bytes.size() < sizeof(int)) return -1;
  int last;
  std::memcpy(&last, bytes.data() + (bytes.size() / sizeof(int) - 1) * sizeof(int), sizeof last);
  return last;
}

void Acknowledge(int fd, int value) {
  if (write(fd, &value, sizeof value) != sizeof value) _exit(3);
}

bool NothingMovedAside(const std::string& dir) {
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().filename().string().find("corrupt") != std::string::npos) return false;
  return true;
}

TEST(StoreKill, AnAcknowledgedCoinCountSurvivesSigkill) {
  TempDir dir;
  Rng rng(20261223);
  const int trials = Trials();
  int losses = 0, killedMidRun = 0;
  for (int t = 0; t < trials; ++t) {
    int last = RunAndKill(
        [&](int fd) {
          auto store = SqliteStore::Open(dir.path());
          if (!store->persistent()) _exit(2);
          for (int coin = store->GetInt("Coin") + 1; coin < (1 << 30); ++coin) {
            store->SetInt("Coin", coin);
            Acknowledge(fd, coin);
          }
        },
        rng.Range(0, 15000), t % 4 != 0);
    auto store = SqliteStore::Open(dir.path());
    ASSERT_TRUE(store->persistent()) << "trial " << t;
    int stored = store->GetInt("Coin", -1);
    if (last < 0) continue;  // killed before the first write was acknowledged
    ++killedMidRun;
    if (stored < last) ++losses;
    // At most the one write in flight at the kill is on disk beyond the last acknowledged.
    EXPECT_LE(stored, last + 1) << "trial " << t;
  }
  std::printf("kill test: %d trials, %d killed while writing, %d losses\n", trials, killedMidRun, losses);
  EXPECT_EQ(losses, 0);
  EXPECT_GT(killedMidRun, trials / 2) << "too few kills landed while the child was writing";
  EXPECT_TRUE(NothingMovedAside(dir.path()));
}

TEST(StoreKill, ASpendAndGrantIsNeverHalfDone) {
  TempDir dir;
  constexpr int kStart = 1000000, kPrice = 10;
  {
    auto s = SqliteStore::Open(dir.path());
    s->SetInt("Coin", kStart);
  }
  // Where the child is, readable after the kill: 1 between the spend and the grant.
  auto* phase = static_cast<std::atomic<int>*>(
      mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(phase, MAP_FAILED);
  Rng rng(99);
  const int trials = Trials();
  int halfDone = 0, killedInside = 0;
  for (int t = 0; t < trials; ++t) {
    phase->store(0);
    int last = RunAndKill(
        [&](int fd) {
          Prefs::Install(SqliteStore::Open(dir.path()));
          if (!Prefs::Store().persistent()) _exit(2);
          Rng pause(uint64_t(t) + 1);
          while (true) {
            Transaction tx;
            int items = Prefs::GetInt("Item");
            Prefs::SetInt("Coin", Prefs::GetInt("Coin") - kPrice);
            phase->store(1);
            usleep(pause.Range(0, 300));  // widen the gap a kill can fall into
            Prefs::SetInt("Item", items + 1);
            tx.Commit();
            phase->store(0);
            Acknowledge(fd, items + 1);
          }
        },
        rng.Range(0, 15000), t % 4 != 0);
    killedInside += phase->load() == 1;
    auto s = SqliteStore::Open(dir.path());
    ASSERT_TRUE(s->persistent()) << "trial " << t;
    int coin = s->GetInt("Coin"), items = s->GetInt("Item");
    if (coin + kPrice * items != kStart) ++halfDone;
    EXPECT_GE(items, last) << "trial " << t;
  }
  munmap(phase, sizeof(std::atomic<int>));
  std::printf("spend-and-grant kill test: %d trials, %d killed between spend and grant, %d half done\n",
              trials, killedInside, halfDone);
  EXPECT_EQ(halfDone, 0);
  EXPECT_GT(killedInside, 0) << "no kill landed between the two writes";
  EXPECT_TRUE(NothingMovedAside(dir.path()));
}

}  // namespace
