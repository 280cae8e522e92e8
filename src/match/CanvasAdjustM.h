#pragma once
// Picks what the UI scaler keeps on screen: the reference width on screens taller than the
// reference layout, the reference height otherwise.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class CanvasScaler;
}

class CanvasAdjustM : public engine::Component {
 public:
  /// Sets the scaler on its own object once before the first frame (nothing without one).
  void Start() override;
  /// The match value for `scaler` on a screen of `screen` pixels: 0 width, 1 height.
  static float MatchFor(const engine::CanvasScaler& scaler, engine::Vec2i screen);
};
