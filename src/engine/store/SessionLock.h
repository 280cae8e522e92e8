#pragma once
// One game per data folder. Two games on one folder would each write the store over what
// the other wrote, so the game takes a lock on the file glowcoil.lock in the folder at start
// and holds it until it ends (the operating system lets go of it however the process ends).
// A second game finds it taken and says so instead of playing. The file stays behind: a
// lock file that is removed on exit could be removed under a game that just took it.

#include <string>

namespace engine {

class SessionLock {
 public:
  static constexpr const char* kFileName = "glowcoil.lock";
  enum class State {
    Held,         ///< this process holds the lock
    Taken,        ///< another game holds it
    Unavailable,  ///< no lock could be had (a folder that cannot be made or written); the
                  ///< store then only reads, so two games cannot overwrite each other
  };

  /// Takes the lock of dir, making the folder if needed; never blocks.
  explicit SessionLock(const std::string& dir);
  ~SessionLock();
  SessionLock(const SessionLock&) = delete;
  SessionLock& operator=(const SessionLock&) = delete;

  State state() const { return state_; }
  bool taken() const { return state_ == State::Taken; }
  /// What the player is told when the lock is taken: the game is already running on the
  /// folder (with the holder's process id when the file names it).
  std::string TakenMessage() const;

 private:
  std::string dir_;
  int fd_ = -1;
  State state_ = State::Unavailable;
  long holder_ = 0;  // the process id the file names, 0 when unknown
};

}  // namespace engine
