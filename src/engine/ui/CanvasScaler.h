#pragma once
// Scales a canvas against the reference resolution: the canvas is laid out in reference
// units and drawn at `ScaleFactor` window pixels per unit.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler : public Component {
 public:
  /// The resolution the layouts are authored for.
  Vec2 referenceResolution{1280, 720};
  /// 0 keeps the reference width on screen, 1 the reference height; values between blend
  /// the two in log space (so 0.5 treats a doubled width and a halved height alike).
  float matchWidthOrHeight = 0;
  /// A further factor on top of the fit (the player's UI scale): above 1 everything is
  /// drawn larger and the layout sees a canvas that many times smaller, in reference units.
  float userScale = 1;

  /// Window pixels per reference unit for a screen of `screen` pixels.
  float ScaleFactor(Vec2i screen) const;
};

}  // namespace engine
