// Two games on one data folder: while the first runs, a second start says the game is
// already running and exits with 1, leaving the first's store alone; once the first has
// ended, killed or not, the game starts again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "support/TempDir.h"

using testing::HasSubstr;
using testing_support::TempDir;

namespace {

std::string Slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// A headless start on the data folder that runs until it is killed; its process id.
pid_t StartLongRun(const std::string& data) {
  pid_t pid = fork();
  if (pid == 0) {
    if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(127);
    execl(GLOWCOIL_PROGRAM, GLOWCOIL_PROGRAM, "--headless", "--data-dir", data.c_str(), "--frames",
          "1000000000", static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// Runs a short headless start on the data folder; its exit code, and stderr in *err.
int RunShort(const TempDir& dir, const std::string& data, std::string* err) {
  const std::string errFile = dir / "stderr";
  const std::string cmd = "timeout 60 " + std::string(GLOWCOIL_PROGRAM) +
                          " --headless --frames 2 --data-dir " + data + " >/dev/null 2>" + errFile +
                          " </dev/null";
  const int status = std::system(cmd.c_str());
  *err = Slurp(errFile);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SecondInstance, IsRefusedWhileTheFirstRunsAndStartsOnceItEnded) {
  TempDir dir;
  const std::string data = dir / "data";
  const pid_t first = StartLongRun(data);
  ASSERT_GT(first, 0);
  // The first game names itself in the lock file once it holds the lock.
  const std::string held = std::to_string(first) + "\n";
  for (int i = 0; i < 400 && Slurp(data + "/glowcoil.lock") != held; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  ASSERT_EQ(Slurp(data + "/glowcoil.lock"), held) << "the first game never took the lock";

  std::string err;
  EXPECT_EQ(RunShort(dir, data, &err), 1);
  EXPECT_THAT(err, HasSubstr("already running with the data folder " + data));
  EXPECT_THAT(err, HasSubstr("(process " + std::to_string(first) + ")"));
  EXPECT_THAT(err, testing::Not(HasSubstr("memory"))) << "the second game opened the store";

  kill(first, SIGKILL);
  waitpid(first, nullptr, 0);
  EXPECT_EQ(RunShort(dir, data, &err), 0) << err;
}

}  // namespace
