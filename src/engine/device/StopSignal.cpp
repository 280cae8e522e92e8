#include "engine/device/StopSignal.h"

#include <csignal>
#include <cstdlib>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#define GLOWCOIL_POSIX_SIGNALS 1
#endif

namespace engine {

namespace {
volatile std::sig_atomic_t raised = 0;

extern "C" void OnStopSignal(int sig) {
  if (raised != 0) {
    // Asked twice: whatever holds the loop up is not going to let go in time.
#ifdef GLOWCOIL_POSIX_SIGNALS
    _exit(128 + sig);
#else
    std::_Exit(128 + sig);
#endif
  }
  raised = sig;
}
}  // namespace

void StopSignal::Install() {
#ifdef GLOWCOIL_POSIX_SIGNALS
  struct sigaction sa {};
  sa.sa_handler = OnStopSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;  // reads and writes in progress carry on; the loop checks the flag
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
#else
  std::signal(SIGTERM, OnStopSignal);
  std::signal(SIGINT, OnStopSignal);
#endif
}

bool StopSignal::Raised() { return raised != 0; }
int StopSignal::Number() { return int(raised); }
void StopSignal::Clear() { raised = 0; }

}  // namespace engine
