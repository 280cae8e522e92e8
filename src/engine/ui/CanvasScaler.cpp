/*
 * Blends the width and height ratios in log space into one canvas scale, or gives 1 for an empty
 * size.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactor(Vec2i screen) const {
  if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  // At 1920 x 1440 against 1280 x 720 the ratios are 1.5 and 2; a match of 0.5 gives about 1.73.
  float logW = std::log2(float(screen.x) / referenceResolution.x);
  float logH = std::log2(float(screen.y) / referenceResolution.y);
  float m = Mathf::Clamp01(matchWidthOrHeight);
  return std::exp2(logW + (logH - logW) * m) * (userScale > 0 ? userScale : 1);
}

}  // namespace engine
