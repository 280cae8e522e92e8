// SIGTERM and SIGINT end the real program through its normal exit, quickly, whatever it is
// doing: a long headless match, its start, or a match in a window, whose store keeps every
// value the game wrote.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "ProgramRun.h"
#include "support/TempDir.h"

using testing_support::ProgramRun;
using testing_support::TempDir;

namespace {

/// The integer under `key` in the store file at `path`, read without writing; -1 when the
/// file or the key is not there (yet).
int StoredInt(const std::string& path, const char* key) {
  sqlite3* db = nullptr;
  int value = -1;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?", -1, &st, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
      if (sqlite3_step(st) == SQLITE_ROW) value = sqlite3_column_int(st, 0);
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return value;
}

/// True once the process `pid` catches `sig`: its handler is installed.
bool Catches(int pid, int sig) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(f, line);)
    if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (sig - 1)) & 1;
  return false;
}

}  // namespace

TEST(StopSignal, AHeadlessMatchOrItsStartEndsAtOnceWith128PlusTheSignal) {
  struct Case {
    int sig;
    int afterMs;  // 0: as soon as it can be asked, while it is still starting
  } cases[] = {{SIGTERM, 800}, {SIGINT, 800}, {SIGTERM, 0}};
  for (const Case& c : cases) {
    TempDir dir;
    ProgramRun run(
        {"--headless", "--mode", "endless", "--autopilot", "--seconds", "1000000", "--data-dir", dir.path()},
        dir / "err.txt");
    for (int i = 0; i < 500 && !Catches(run.pid(), c.sig); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(c.afterMs));
    run.Signal(c.sig);
    EXPECT_EQ(run.Wait(5), 128 + c.sig) << "signal " << c.sig << " after " << c.afterMs << " ms\n"
                                        << run.Err();
  }
}

TEST(StopSignal, AWindowMatchEndsCleanlyAndItsStoreHoldsWhatWasWritten) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the window tests run under xvfb-run)";
  TempDir dir;
  ProgramRun run({"--mode", "endless", "--autopilot", "--data-dir", dir.path()}, dir / "err.txt");
  // The autopilot's snake eats a coin within seconds of play; the game stores it as it
  // happens. A window plays in real time, so a loaded machine (the sanitizer build beside
  // other work) may need far longer: the wait ends as soon as the coin is there.
  const std::string store = dir / "store.sqlite";
  int coins = -1;
  for (int i = 0; i < 1500 && coins <= 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    coins = StoredInt(store, "Coin");
  }
  ASSERT_GT(coins, 0) << run.Err();
  run.Signal(SIGTERM);
  EXPECT_EQ(run.Wait(5), 128 + SIGTERM) << run.Err();
  EXPECT_GE(StoredInt(store, "Coin"), coins);
}
