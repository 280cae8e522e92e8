#include "match/CanvasAdjustM.h"

#include "engine/core/SceneObject.h"
#include "engine/device/Screen.h"
#include "engine/ui/CanvasScaler.h"

void CanvasAdjustM::Start() {
  auto* scaler = gameObject()->GetComponent<engine::CanvasScaler>();
  if (scaler) scaler->matchWidthOrHeight = MatchFor(*scaler, engine::Screen::size());
}

float CanvasAdjustM::MatchFor(const engine::CanvasScaler& scaler, engine::Vec2i screen) {
  if (screen.x <= 0 || scaler.referenceResolution.x <= 0) return 1;
  float screenRatio = float(screen.y) / float(screen.x);
  float refRatio = scaler.referenceResolution.y / scaler.referenceResolution.x;
  return screenRatio > refRatio ? 0.0f : 1.0f;
}
