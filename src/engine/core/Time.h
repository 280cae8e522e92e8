#pragma once
// Frame time as the game reads it. The scene's frame loop writes these values; in headless
// runs they come from a virtual clock, so a whole match runs as fast as the machine goes.

namespace engine {

struct Time {
  /// Seconds of game time since the last frame (scaled, clamped).
  static inline float deltaTime = 0;
  /// Seconds of real time since the last frame (clamped, ignores timeScale).
  static inline float unscaledDeltaTime = 0;
  /// The fixed step, 0.02 s.
  static inline float fixedDeltaTime = 0.02f;
  /// Game seconds since the scene started.
  static inline double time = 0;
  /// Real seconds since the scene started (virtual in headless runs).
  static inline double unscaledTime = 0;
  /// Frames run so far.
  static inline int frameCount = 0;
  /// Scale of game time; the game keeps it at 1.
  static inline float timeScale = 1;
  /// The largest frame step, so a stall does not teleport snakes.
  static inline float maximumDeltaTime = 0.1f;
};

/// The wall clock (UTC milliseconds since 1970). Tests and headless runs may move it.
class WallClock {
 public:
  static long long NowMillis();
  /// Shifts the clock by this many milliseconds (tests: "a day later").
  static void Advance(long long ms) { offset_ += ms; }
  /// Freezes the clock at a fixed instant (0 unfreezes).
  static void Freeze(long long ms) { frozen_ = ms; }
  static void Reset() {
    offset_ = 0;
    frozen_ = 0;
  }

 private:
  static inline long long offset_ = 0;
  static inline long long frozen_ = 0;
};

}  // namespace engine
