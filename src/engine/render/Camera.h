#pragma once
// The orthographic camera that the world is drawn through. Its object's position is the
// centre of the view; `orthographicSize` is half the visible height in world units, so the
// visible width follows the screen's aspect. World y points up, screen y down.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Component {
 public:
  /// Half the visible height in world units (the match zooms by changing it).
  float orthographicSize = 5;
  /// What the frame is cleared to before the world is drawn.
  Color backgroundColor = Color::Hex(0x101018);

  /// The camera the render system draws through: the earliest enabled camera still
  /// enabled. Null when there is none.
  static Camera* main() { return enabled_.empty() ? nullptr : enabled_.front(); }

  /// Pixels per world unit on a screen of `screen` pixels.
  float PixelsPerUnit(Vec2i screen) const { return float(screen.y) / (2 * orthographicSize); }
  /// The visible world rectangle.
  Rect ViewRect(Vec2i screen) const;
  /// A world point in window pixels (origin top-left, y down).
  Vec2 WorldToScreen(Vec2 world, Vec2i screen) const;
  /// A window pixel in world units.
  Vec2 ScreenToWorld(Vec2 pixel, Vec2i screen) const;
  /// The same on the current Screen size.
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 pixel) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline std::vector<Camera*> enabled_;
};

}  // namespace engine
