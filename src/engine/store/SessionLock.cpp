#include "engine/store/SessionLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

SessionLock::SessionLock(const std::string& dir) : dir_(dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const std::string path = dir + "/" + kFileName;
  fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A lock file that cannot be written (a read-only folder that has one) still locks.
  const bool writable = fd_ >= 0;
  if (!writable) fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) {
    Log::Warn("cannot open " + path + " (" + std::strerror(errno) +
              "); a second game on this folder is not stopped");
    return;
  }
  // flock, not fcntl: its lock belongs to this open file, so a second open of the file in
  // the same process conflicts too, and closing another descriptor of it releases nothing.
  if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    state_ = State::Held;
    if (writable) {
      const std::string pid = std::to_string(getpid()) + "\n";
      if (ftruncate(fd_, 0) != 0 || pwrite(fd_, pid.data(), pid.size(), 0) != ssize_t(pid.size()))
        Log::Warn("cannot write the process id into " + path);
    }
    return;
  }
  if (errno == EWOULDBLOCK) {
    state_ = State::Taken;
    char buf[32] = {};
    if (pread(fd_, buf, sizeof buf - 1, 0) > 0) holder_ = std::strtol(buf, nullptr, 10);
  } else {
    Log::Warn("cannot lock " + path + " (" + std::strerror(errno) +
              "); a second game on this folder is not stopped");
  }
  close(fd_);
  fd_ = -1;
}

SessionLock::~SessionLock() {
  if (fd_ >= 0) close(fd_);  // releases the lock
}

std::string SessionLock::TakenMessage() const {
  return "The game is already running with the data folder " + dir_ +
         (holder_ > 0 ? " (process " + std::to_string(holder_) + ")" : "") +
         ". Close it first, or start this one with another --data-dir.";
}

}  // namespace engine
