#pragma once
// The size of the drawable area in pixels, as the game reads it (camera mapping, UI scale,
// joystick placement). The main loop refreshes it from the renderer every frame.

#include "engine/core/Math.h"

namespace engine {

struct Screen {
  static inline int width = 1280;
  static inline int height = 720;
  static Vec2i size() { return {width, height}; }
  static void Set(Vec2i s) {
    width = s.x;
    height = s.y;
  }
  /// The device never dims or locks while this is the sleep time-out.
  static constexpr int NeverSleep = -1;
  /// The system's own time-out.
  static constexpr int SystemSetting = -2;
  /// Set by the game; the main loop hands it to the platform (never-sleep disables the
  /// screen saver).
  static inline int sleepTimeout = SystemSetting;
  /// A match is being played. The browser holds its screen wake lock only then (while
  /// sleepTimeout is NeverSleep): a page that keeps a phone's screen on at the home screen
  /// only drains its battery.
  static inline bool playing = false;
  /// A text field takes typing (InputField). A phone's browser shows its on-screen keyboard
  /// only while this is on.
  static inline bool typing = false;
};

}  // namespace engine
