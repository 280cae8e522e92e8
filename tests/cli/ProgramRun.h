#pragma once
// Starting the real glowcoil program as a child: with its own assets folder and data folder,
// under an address-space limit, with stderr kept in a file, and waiting for it with a deadline.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// The sanitizers reserve terabytes of address space, so a limit on it cannot hold there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCanLimitAddressSpace = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kCanLimitAddressSpace = false;
#else
constexpr bool kCanLimitAddressSpace = true;
#endif
#else
constexpr bool kCanLimitAddressSpace = true;
#endif

class ProgramRun {
 public:
  /// Starts GLOWCOIL_PROGRAM with `args`; `assets` (when not empty) replaces the assets
  /// folder; `maxBytes` (when not 0) limits the child's address space.
  ProgramRun(const std::vector<std::string>& args, const std::string& errFile, const std::string& assets = "",
             rlim_t maxBytes = 0)
      : errFile_(errFile) {
    pid_ = fork();
    if (pid_ != 0) return;
    if (!assets.empty()) setenv("GLOWCOIL_ASSETS", assets.c_str(), 1);
    if (maxBytes && kCanLimitAddressSpace) {
      rlimit lim{maxBytes, maxBytes};
      setrlimit(RLIMIT_AS, &lim);
    }
    if (!freopen("/dev/null", "w", stdout) || !freopen(errFile.c_str(), "w", stderr)) _exit(126);
    std::vector<char*> argv{const_cast<char*>(GLOWCOIL_PROGRAM)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(GLOWCOIL_PROGRAM, argv.data());
    _exit(127);
  }
  ~ProgramRun() {
    if (pid_ > 0 && !done_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  int pid() const { return int(pid_); }
  /// Sends `sig` to the child.
  void Signal(int sig) const { kill(pid_, sig); }
  /// Waits up to `seconds` for the child; its exit code, 1000 + the signal that killed it,
  /// or -1 (and the child is killed) when it did not end in time.
  int Wait(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > end) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        done_ = true;
        return -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    done_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
  }
  /// What the child wrote to stderr so far.
  std::string Err() const {
    std::ifstream f(errFile_);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
  }

 private:
  std::string errFile_;
  pid_t pid_ = -1;
  bool done_ = false;
};

}  // namespace testing_support
