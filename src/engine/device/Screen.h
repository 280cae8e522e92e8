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
  /// Set by the game; the platform applies it (never-sleep disables the screen saver).
  static inline int sleepTimeout = SystemSetting;
};

}  // namespace engine
