/*
 * Writes a crash note from a signal handler and collects it on a later start. Install fills static
 * buffers with the path and header, sets up a separate stack and registers the handler;
 * OnFatalSignal then writes the prepared text, a backtrace and the recent log before raising the
 * signal again. TakeLast runs as ordinary code and renames the note after its modification time,
 * which frees the fixed name for the next crash.
 */
#include "engine/device/CrashReport.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer shows itself either by this macro or through __has_feature, so both are
// tried.
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

constexpr int kFatal[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

// Everything the handler needs is made before a crash: it may not allocate.
char reportPath[4096];
char header[512];

const char* SignalName(int sig) {
  switch (sig) {
    case SIGSEGV:
      return "SIGSEGV (bad memory access)";
    case SIGABRT:
      return "SIGABRT (abort)";
    case SIGBUS:
      return "SIGBUS (bad memory access)";
    case SIGFPE:
      return "SIGFPE (arithmetic fault)";
    case SIGILL:
      return "SIGILL (illegal instruction)";
    default:
      return "a fatal signal";
  }
}

// Uses write because it may be called in a signal handler, unlike stdio. A failure is dropped, as
// a crashing process has no better place to report it.
void Put(int fd, const char* text) {
  if (write(fd, text, std::strlen(text)) < 0) return;
}

extern "C" void OnFatalSignal(int sig) {
  // O_TRUNC replaces an earlier report that was not collected.
  const int fd = open(reportPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd >= 0) {
    Put(fd, header);
    Put(fd, "Signal: ");
    Put(fd, SignalName(sig));
    Put(fd, "\n\nBacktrace:\n");
    void* frames[64];
    // This variant writes straight to the descriptor, while backtrace_symbols would allocate its
    // result.
    backtrace_symbols_fd(frames, backtrace(frames, 64), fd);
    Put(fd, "\nLast log lines:\n");
    Log::WriteRecent(fd);
    fsync(fd);
    close(fd);
  }
  // The handler was one-shot (SA_RESETHAND): the signal now does what it would have done.
  raise(sig);
}

}  // namespace

void CrashReport::Install(const std::string& dir, const std::string& version) {
  if (kSanitized) return;
  const std::string path = dir + "/" + kFileName;
  // The path must fit with its terminating zero, so 4095 characters is the longest accepted. A
  // longer one installs nothing rather than writing to a cut-off path.
  if (path.size() >= sizeof reportPath) return;
  std::memcpy(reportPath, path.c_str(), path.size() + 1);
  std::snprintf(header, sizeof header, "Glowcoil %s crashed.\n", version.c_str());
  // backtrace loads its unwinder on first use, which allocates: do that now, not in a crash.
  void* warm[2];
  backtrace(warm, 2);
  // A stack overflow leaves no stack to run the handler on: give it its own.
  static std::vector<char> altStack(size_t(64) * 1024);
  stack_t ss{};
  ss.ss_sp = altStack.data();
  ss.ss_size = altStack.size();
  // The alternate stack belongs to the calling thread, and SA_ONSTACK below is what makes the
  // handler use it. The buffer is static because it must outlive this call.
  sigaltstack(&ss, nullptr);
  struct sigaction sa {};
  sa.sa_handler = OnFatalSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESETHAND | SA_ONSTACK;
  for (int sig : kFatal) sigaction(sig, &sa, nullptr);
}

std::string CrashReport::TakeLast(const std::string& dir) {
  namespace fs = std::filesystem;
  const fs::path report = fs::path(dir) / kFileName;
  std::error_code ec;
  // The error_code overload makes a missing folder read as no report instead of throwing.
  if (!fs::is_regular_file(report, ec)) return "";
  const fs::file_time_type when = fs::last_write_time(report, ec);
  // The current time stands in when the file's modification time cannot be read.
  std::time_t t = std::time(nullptr);
  if (!ec) t = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(when));
  std::tm local{};
  localtime_r(&t, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  fs::path kept = fs::path(dir) / (std::string("crash-report-") + stamp + ".txt");
  // Reports with the same second in their stamp stay apart: the second one ends in "-2.txt", the
  // third in "-3.txt".
  for (int i = 2; fs::exists(kept, ec); ++i)
    kept = fs::path(dir) / (std::string("crash-report-") + stamp + "-" + std::to_string(i) + ".txt");
  fs::rename(report, kept, ec);
  if (ec) {
    Log::Error("cannot move the crash report " + report.string() + ": " + ec.message());
    // The report still lies under its fixed name, so that path is returned and remains usable
    // until another crash overwrites it.
    return report.string();
  }
  return kept.string();
}

}  // namespace engine
