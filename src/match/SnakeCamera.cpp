#include "match/SnakeCamera.h"

#include <cmath>

#include "arena/SnakeObj.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

void SnakeCamera::OrthoReset() {
  follower = nullptr;
  targetOrtho = kDefaultOrtho;
  gameObject()->transform().SetPosition(engine::Vec3{});
}

void SnakeCamera::OrthoPlayStart() {
  if (Camera) Camera->orthographicSize = kStartOrtho;
  targetOrtho = kDefaultOrtho;
  TargetSpace = 1;
}

void SnakeCamera::OrthoBotStart() { targetOrtho = kEnlargeOrtho; }

void SnakeCamera::OrthoBotOver() { targetOrtho = kDefaultOrtho; }

void SnakeCamera::StepZoom(float dt) {
  if (!Camera) return;
  float s = Camera->orthographicSize;
  float t = targetOrtho * TargetSpace;
  if (std::fabs(s - t) > 0.0001f) Camera->orthographicSize = s - (s - t) * changeSpeed * dt;
}

void SnakeCamera::LateUpdate() {
  StepZoom(engine::Time::deltaTime);
  if (follower && follower->head) gameObject()->transform().SetPosition(follower->head->position);
}
