// A crash leaves a report in the data folder (the version, the signal, a backtrace with the
// program's functions, the last log lines), the process still ends by its signal, and the
// next start moves the report aside and says where it is.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "ProgramRun.h"
#include "support/TempDir.h"

using testing_support::ProgramRun;
using testing_support::TempDir;

namespace {

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream f(path);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

/// True once the process `pid` catches `sig`: its handler is installed.
bool Catches(int pid, int sig) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(f, line);)
    if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (sig - 1)) & 1;
  return false;
}

}  // namespace

TEST(CrashReport, AFatalSignalLeavesAReportThatTheNextStartPointsTo) {
  if (!testing_support::kCanLimitAddressSpace)
    GTEST_SKIP() << "the sanitizer build keeps its own crash reports";
  for (int sig : {SIGSEGV, SIGABRT}) {
    SCOPED_TRACE(sig);
    TempDir dir;
    {
      ProgramRun run({"--headless", "--mode", "endless", "--autopilot", "--seconds", "1000000", "--data-dir",
                      dir.path()},
                     dir / "err.txt");
      for (int i = 0; i < 500 && !Catches(run.pid(), sig); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      std::this_thread::sleep_for(std::chrono::milliseconds(300));  // into the match
      run.Signal(sig);
      EXPECT_EQ(run.Wait(20), 1000 + sig) << "the process still ends by the signal";
    }
    const std::string report = Slurp(dir / "crash-report.txt");
    EXPECT_NE(report.find("Glowcoil 0.1 crashed."), std::string::npos) << report;
    EXPECT_NE(report.find(sig == SIGSEGV ? "Signal: SIGSEGV" : "Signal: SIGABRT"), std::string::npos)
        << report;
    EXPECT_NE(report.find("Backtrace:\n"), std::string::npos) << report;
    EXPECT_NE(report.find("(main+"), std::string::npos) << "the frames name the program's functions:\n"
                                                        << report;
    EXPECT_NE(report.find("Last log lines:\nGameStart"), std::string::npos) << report;

    ProgramRun next({"--headless", "--startup-time", "--data-dir", dir.path()}, dir / "err2.txt");
    ASSERT_EQ(next.Wait(60), 0) << next.Err();
    EXPECT_FALSE(std::filesystem::exists(dir / "crash-report.txt"));
    const std::string err = next.Err();
    const std::string says = "the game crashed last time; its report is in ";
    const size_t at = err.find(says);
    ASSERT_NE(at, std::string::npos) << err;
    const std::string kept = err.substr(at + says.size(), err.find('\n', at) - at - says.size());
    EXPECT_EQ(std::filesystem::path(kept).parent_path(), std::filesystem::path(dir.path()));
    EXPECT_EQ(std::filesystem::path(kept).filename().string().rfind("crash-report-", 0), 0u) << kept;
    EXPECT_EQ(Slurp(kept), report) << kept;
  }
}
