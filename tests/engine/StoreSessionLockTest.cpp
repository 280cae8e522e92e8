// One game per data folder: the lock is held for the session, a second taker finds it
// taken (in this process too), the operating system frees it however its holder ends, and
// a folder that cannot be written stops nothing (its store only reads).
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>

#include "StoreFiles.h"
#include "engine/store/SessionLock.h"
#include "support/TempDir.h"

using engine::SessionLock;
using testing::HasSubstr;
using testing_support::TempDir;

namespace {

TEST(StoreSessionLock, IsHeldUntilItsHolderLetsGo) {
  TempDir dir;
  const std::string data = dir / "data";
  auto first = std::make_unique<SessionLock>(data);  // makes the folder
  EXPECT_EQ(first->state(), SessionLock::State::Held);
  SessionLock second(data);
  EXPECT_TRUE(second.taken());
  EXPECT_THAT(second.TakenMessage(), HasSubstr("already running with the data folder " + data));
  EXPECT_THAT(second.TakenMessage(), HasSubstr("(process " + std::to_string(getpid()) + ")"));
  EXPECT_EQ(SessionLock(dir / "other").state(), SessionLock::State::Held) << "another folder is another game";
  first.reset();
  EXPECT_EQ(SessionLock(data).state(), SessionLock::State::Held);
}

TEST(StoreSessionLock, AKilledGameLeavesNoStaleLock) {
  TempDir dir;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t holder = fork();
  if (holder == 0) {
    SessionLock lock(dir.path());
    if (write(ready[1], lock.taken() ? "n" : "y", 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  char held = 0;
  ASSERT_EQ(read(ready[0], &held, 1), 1);
  EXPECT_EQ(held, 'y');
  SessionLock whileRunning(dir.path());
  EXPECT_TRUE(whileRunning.taken());
  EXPECT_THAT(whileRunning.TakenMessage(), HasSubstr("(process " + std::to_string(holder) + ")"));
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  EXPECT_EQ(SessionLock(dir.path()).state(), SessionLock::State::Held);
}

TEST(StoreSessionLock, AFolderThatCannotBeWrittenStopsNothing) {
  TempDir empty, withLockFile;
  SessionLock(withLockFile.path());  // leaves its file behind
  for (const TempDir* d : {&empty, &withLockFile}) ASSERT_EQ(chmod(d->path().c_str(), 0555), 0);
  EXPECT_EQ(store_files::InChild(
                [&] {
                  if (SessionLock(empty.path()).state() != SessionLock::State::Unavailable)
                    return "a folder without a lock file gave a lock";
                  // An existing lock file still locks, though it cannot be written.
                  SessionLock a(withLockFile.path()), b(withLockFile.path());
                  if (a.state() != SessionLock::State::Held || !b.taken())
                    return "the read-only lock file did not lock";
                  return "";
                },
                true),
            "");
}

}  // namespace
