#pragma once
// Keeps the arena's width on screens narrower than the 720 x 1280 design: there the
// orthographic size is raised so half the visible width is `expectedFieldWidth`.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class CameraAdjustO : public engine::Component {
 public:
  float ManualWidth = 720;
  float ManualHeight = 1280;
  float expectedFieldWidth = 3.6f;  ///< half the visible width kept on narrow screens (world units)

  /// Adjusts the camera on its own object, else the main camera, once before the first frame.
  void Start() override;
  /// The orthographic size for a screen of `screen` pixels, or `current` when the screen is
  /// at least as wide as the design.
  float OrthoFor(engine::Vec2i screen, float current) const;
};
