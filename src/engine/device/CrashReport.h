#pragma once
// When the game crashes it leaves a note behind: a fatal signal (a bad memory access, an
// abort, a bad instruction or division) writes crash-report.txt into the data folder with
// the version, the signal, a backtrace and the last log lines, and the process then ends as
// the signal would. The next start moves the report aside and says where it is.

#include <string>

namespace engine {

class CrashReport {
 public:
  static constexpr const char* kFileName = "crash-report.txt";
  /// Catches the fatal signals for the rest of the run, writing into `dir`. Under the
  /// address sanitizer its own reports are better, so nothing is installed there.
  static void Install(const std::string& dir, const std::string& version);
  /// The report a crash left in `dir`, moved to crash-report-YYYYMMDD-HHMMSS.txt so the
  /// next crash does not overwrite it; its new path, or empty when there was none.
  static std::string TakeLast(const std::string& dir);
};

}  // namespace engine
