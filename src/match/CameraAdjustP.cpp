#include "match/CameraAdjustP.h"

#include <cmath>

#include "engine/device/Screen.h"

void CameraAdjustP::Start() {
  if (fieldOfView) *fieldOfView *= FovScale(engine::Screen::size());
}

float CameraAdjustP::FovScale(engine::Vec2i screen) const {
  if (screen.x <= 0 || screen.y <= 0) return 1;
  float r = float(screen.y) / float(screen.x);
  float h = ManualHeight;
  // Halves go to the even neighbour, as the design's rounding did.
  if (r > ManualHeight / ManualWidth) h = std::nearbyint(ManualWidth / float(screen.x) * float(screen.y));
  return h / ManualHeight;
}
