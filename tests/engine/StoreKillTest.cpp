// Killing the game at any moment never loses a write the store acknowledged, and never
// leaves half of a transaction on disk. A child process writes in a loop and reports each
// acknowledged write through a pipe; the parent SIGKILLs it at a random moment, reopens the
// store and compares. GLOWCOIL_KILL_TRIALS raises the trial count for a longer soak.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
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
#include "support/KillRun.h"
#include "support/TempDir.h"

using namespace engine;
using testing_support::Acknowledge;
using testing_support::RunAndKill;
using testing_support::TempDir;

namespace {

int MovedAside(const std::string& dir) {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    std::string name = e.path().filename().string();
    n += name.rfind("store.sqlite.", 0) == 0 && name.find("-wal") == std::string::npos &&
         name.find("-shm") == std::string::npos && name.find("-journal") == std::string::npos;
  }
  return n;
}

bool NothingMovedAside(const std::string& dir) { return MovedAside(dir) == 0; }

// A shared word the child sets to say where it is, readable after the kill.
class Phase {
 public:
  Phase()
      : word_(static_cast<std::atomic<int>*>(mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                                                  MAP_SHARED | MAP_ANONYMOUS, -1, 0))) {}
  ~Phase() {
    if (word_ != MAP_FAILED) munmap(word_, sizeof(std::atomic<int>));
  }
  Phase(const Phase&) = delete;
  Phase& operator=(const Phase&) = delete;
  bool ok() const { return word_ != MAP_FAILED; }
  void Set(int v) { word_->store(v); }
  int Get() const { return word_->load(); }

 private:
  std::atomic<int>* word_;
};

TEST(StoreKill, AnAcknowledgedCoinCountSurvivesSigkill) {
  TempDir dir;
  Rng rng(20261223);
  const int trials = testing_support::KillTrials();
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
  Phase phase;  // 1 between the spend and the grant
  ASSERT_TRUE(phase.ok());
  Rng rng(99);
  const int trials = testing_support::KillTrials();
  int halfDone = 0, killedInside = 0;
  for (int t = 0; t < trials; ++t) {
    phase.Set(0);
    int last = RunAndKill(
        [&](int fd) {
          Prefs::Install(SqliteStore::Open(dir.path()));
          if (!Prefs::Store().persistent()) _exit(2);
          Rng pause(uint64_t(t) + 1);
          while (true) {
            Transaction tx;
            int items = Prefs::GetInt("Item");
            Prefs::SetInt("Coin", Prefs::GetInt("Coin") - kPrice);
            phase.Set(1);
            usleep(pause.Range(0, 300));  // widen the gap a kill can fall into
            Prefs::SetInt("Item", items + 1);
            tx.Commit();
            phase.Set(0);
            Acknowledge(fd, items + 1);
          }
        },
        rng.Range(0, 15000), t % 4 != 0);
    killedInside += phase.Get() == 1;
    auto s = SqliteStore::Open(dir.path());
    ASSERT_TRUE(s->persistent()) << "trial " << t;
    int coin = s->GetInt("Coin"), items = s->GetInt("Item");
    if (coin + kPrice * items != kStart) ++halfDone;
    EXPECT_GE(items, last) << "trial " << t;
  }
  std::printf("spend-and-grant kill test: %d trials, %d killed between spend and grant, %d half done\n",
              trials, killedInside, halfDone);
  EXPECT_EQ(halfDone, 0);
  EXPECT_GT(killedInside, 0) << "no kill landed between the two writes";
  EXPECT_TRUE(NothingMovedAside(dir.path()));
}

// The text written under the i-th write's key: long enough that the rows span several pages,
// so a checkpoint copies many pages and a kill can fall between them.
std::string Payload(int i) { return std::string(300, char('a' + i % 26)) + std::to_string(i); }
constexpr int kPayloadKeys = 40;
std::string PayloadKey(int i) { return "TaskItem_" + std::to_string(i % kPayloadKeys); }

// A checkpoint copies the journal's pages into the file one by one; a kill in the middle
// leaves the file itself half old, half new, and only the journal beside it makes sense of
// it. Reopening must replay the journal and find every committed row, never move the file
// aside. Checkpoints run as often as the child can make them, from a second connection, so
// many kills land inside one.
TEST(StoreKill, AKillInTheMiddleOfACheckpointLosesNothing) {
  TempDir dir;
  Phase phase;  // 1 while a checkpoint runs
  ASSERT_TRUE(phase.ok());
  Rng rng(4040);
  const int trials = testing_support::KillTrials();
  int lost = 0, killedInCheckpoint = 0;
  for (int t = 0; t < trials; ++t) {
    phase.Set(0);
    int last = RunAndKill(
        [&](int fd) {
          auto store = SqliteStore::Open(dir.path());
          if (!store->persistent()) _exit(2);
          sqlite3* checkpointer = nullptr;
          if (sqlite3_open_v2((dir / "store.sqlite").c_str(), &checkpointer, SQLITE_OPEN_READWRITE,
                              nullptr) != SQLITE_OK)
            _exit(4);
          sqlite3_busy_timeout(checkpointer, 1000);
          // A connection takes up the journal with its first read; only then can it checkpoint.
          if (sqlite3_exec(checkpointer, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) !=
              SQLITE_OK)
            _exit(4);
          for (int i = store->GetInt("Coin") + 1;; ++i) {
            store->Begin();
            store->SetInt("Coin", i);
            store->SetString(PayloadKey(i), Payload(i));
            store->Commit();
            Acknowledge(fd, i);
            if (i % 3) continue;  // let a few writes gather, so a checkpoint copies several pages
            phase.Set(1);
            sqlite3_wal_checkpoint_v2(checkpointer, nullptr,
                                      i % 2 ? SQLITE_CHECKPOINT_PASSIVE : SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                      nullptr);
            phase.Set(0);
          }
        },
        rng.Range(0, 8000), true);
    killedInCheckpoint += phase.Get() == 1;
    const int asideBefore = MovedAside(dir.path());
    auto store = SqliteStore::Open(dir.path());
    ASSERT_TRUE(store->persistent()) << "trial " << t;
    bool intact = MovedAside(dir.path()) == asideBefore;
    int coin = store->GetInt("Coin", -1);
    intact = intact && coin >= last && coin <= last + 1;
    // Every key holds what the last committed write to it wrote.
    for (int i = coin; intact && i > coin - kPayloadKeys && i > 0; --i)
      intact = store->GetString(PayloadKey(i)) == Payload(i);
    lost += !intact;
  }
  std::printf("cut-checkpoint kill test: %d trials, %d killed inside a checkpoint, %d stores lost\n", trials,
              killedInCheckpoint, lost);
  EXPECT_EQ(lost, 0);
  EXPECT_GT(killedInCheckpoint, 0) << "no kill landed inside a checkpoint";
}

}  // namespace
