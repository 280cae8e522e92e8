#pragma once
// Widens a perspective camera's field of view on screens taller than the 720 x 1280 design,
// so the width stays. The engine draws the arena through an orthographic camera only, so
// the scene gives this adapter the field-of-view value to scale (`fieldOfView`).

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class CameraAdjustP : public engine::Component {
 public:
  float ManualWidth = 720;
  float ManualHeight = 1280;
  /// The field of view (degrees) this adapter scales once; not owned, may be null.
  float* fieldOfView = nullptr;

  /// Scales the field of view once before the first frame.
  void Start() override;
  /// The factor the field of view is multiplied by on a screen of `screen` pixels.
  float FovScale(engine::Vec2i screen) const;
};
