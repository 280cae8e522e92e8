/*
 * Eases the zoom and runs the shake once per late update, then moves the rig to the followed head.
 * Match events only set targets or start a shake; the steps do the gradual work. The shake goes
 * into its own offset and never into the rig's position.
 */
#include "match/SnakeCamera.h"

#include <cmath>

#include "arena/SnakeObj.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "player/Preference.h"

void SnakeCamera::OrthoReset() {
  follower = nullptr;
  shakeLeft_ = 0;
  shakeOffset_ = {};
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
  // Closes a share of the gap, so the zoom slows as it nears the target: from 9.6 toward 3.6 with
  // dt 1/60, the step is 6 * 1.2 / 60 = 0.12.
  if (std::fabs(s - t) > 0.0001f) Camera->orthographicSize = s - (s - t) * changeSpeed * dt;
}

void SnakeCamera::Shake(float strength) {
  if (Preference::ReducedMotion()) return;
  // The running shake is weighed by its time left: a death shake of 0.22 at half time counts as
  // 0.11, so a kill shake of 0.12 replaces it.
  if (shakeLeft_ > 0 && shakeStrength_ * shakeLeft_ / kShakeSeconds > strength) return;
  shakeStrength_ = strength;
  shakeLeft_ = kShakeSeconds;
}

void SnakeCamera::StepShake(float dt) {
  if (shakeLeft_ <= 0) return;
  shakeLeft_ = Preference::ReducedMotion() ? 0 : shakeLeft_ - dt;
  if (shakeLeft_ <= 0) {
    shakeLeft_ = 0;
    shakeOffset_ = {};
    return;
  }
  // Two sines of unrelated rates read as a jolt rather than a wobble; the square of the time
  // left lets it die away quickly. A wider view shakes as far on screen as a close one.
  const float k = shakeLeft_ / kShakeSeconds;
  const float zoom = Camera ? Camera->orthographicSize / kDefaultOrtho : 1;
  const float a = shakeStrength_ * k * k * zoom;
  const float t = kShakeSeconds - shakeLeft_;
  shakeOffset_ = {a * engine::Sin(t * 71.f), a * engine::Cos(t * 53.f), 0};
}

void SnakeCamera::LateUpdate() {
  // Zoom goes first because the shake scales with the orthographic size.
  StepZoom(engine::Time::deltaTime);
  StepShake(engine::Time::deltaTime);
  if (follower && follower->head) gameObject()->transform().SetPosition(follower->head->position);
}
