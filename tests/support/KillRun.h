#pragma once
// Killing a child process at a random moment while it writes the store: the child reports
// each acknowledged step through a pipe, the parent SIGKILLs it and learns the last step
// it acknowledged. GLOWCOIL_KILL_TRIALS raises the trial count for a longer soak.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace testing_support {

/// Trials per kill test: GLOWCOIL_KILL_TRIALS, or 100.
inline int KillTrials() {
  const char* env = std::getenv("GLOWCOIL_KILL_TRIALS");
  int n = env ? std::atoi(env) : 0;
  return n > 0 ? n : 100;
}

/// Runs body in a child that reports acknowledged values through the pipe, kills it after
/// delayUs microseconds and returns the last value it acknowledged (-1 for none). With
/// afterFirstAck the delay starts at the child's first acknowledgement, so the kill lands
/// while it writes even on a loaded machine; without it, the kill may also hit the opening.
inline int RunAndKill(const std::function<void(int fd)>& body, int delayUs, bool afterFirstAck) {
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

/// The child's report of one acknowledged step.
inline void Acknowledge(int fd, int value) {
  if (write(fd, &value, sizeof value) != sizeof value) _exit(3);
}

}  // namespace testing_support
