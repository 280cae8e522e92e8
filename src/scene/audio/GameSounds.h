#pragma once
// Every sound of the game, synthesised instead of shipped as files: on worker threads while
// the first frames show (Prepare), else on a clip's first play, and again after the music
// source unloads a loop.

#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

class GameSounds {
 public:
  /// Registers every clip under its name with the engine's clip registry. Safe to call more
  /// than once (names already there keep their clip).
  static void Build();
  /// Starts making every clip on worker threads, or in the frame loop without threads (call
  /// right after Build at start; tests can skip it and pay on first play instead). A clip
  /// played while still being made starts once it is ready.
  static void Prepare();
  /// The names Build registers: the music loops, then the effects, then the kill sounds.
  static const std::vector<std::string>& Names();
  /// The kill sounds by order of the kill, "sKill1" .. "sKill5".
  static const std::vector<std::string>& KillNames();
};
