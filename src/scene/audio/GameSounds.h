#pragma once
// Every sound of the game, synthesised when the game starts instead of shipped as files:
// the effects are made at once (a few milliseconds in all); the two music loops on worker
// threads when asked (PrepareMusic), else on their first play, and again after the music
// source unloads them.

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
  /// Starts making both music loops on worker threads (call right after Build at start;
  /// headless runs and tests can skip it and pay on first play instead).
  static void PrepareMusic();
  /// The names Build registers: the music loops, then the effects, then the kill sounds.
  static const std::vector<std::string>& Names();
  /// The kill sounds by order of the kill, "sKill1" .. "sKill5".
  static const std::vector<std::string>& KillNames();
};
