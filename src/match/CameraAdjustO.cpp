#include "match/CameraAdjustO.h"

#include "engine/core/SceneObject.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"

void CameraAdjustO::Start() {
  engine::Camera* cam = gameObject()->GetComponent<engine::Camera>();
  if (!cam) cam = engine::Camera::main();
  if (!cam) return;
  cam->orthographicSize = OrthoFor(engine::Screen::size(), cam->orthographicSize);
}

float CameraAdjustO::OrthoFor(engine::Vec2i screen, float current) const {
  if (screen.x <= 0 || screen.y <= 0) return current;
  float aspect = float(screen.x) / float(screen.y);
  if (aspect < ManualWidth / ManualHeight) return expectedFieldWidth * float(screen.y) / float(screen.x);
  return current;
}
