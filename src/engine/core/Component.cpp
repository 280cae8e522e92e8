#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
Routine InvokeAfter(double seconds, std::function<void()> fn) {
  co_await Wait::Seconds(seconds);
  fn();
}
}  // namespace

Transform& Component::transform() const { return owner_->transform(); }
Scene* Component::scene() const { return owner_->scene(); }

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on || destroyed_) return;
  enabled_ = on;
  if (!owner_->activeInHierarchy()) return;
  if (on && !enabledCalled_) {
    enabledCalled_ = true;
    OnEnable();
  } else if (!on && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

void Component::ApplyActivity(bool nowActive) {
  if (destroyed_) return;
  if (nowActive) {
    if (!awoken_) {
      awoken_ = true;
      Awake();
    }
    if (enabled_ && !enabledCalled_ && !destroyed_) {
      enabledCalled_ = true;
      OnEnable();
    }
  } else {
    StopAllRoutines();
    if (enabledCalled_) {
      enabledCalled_ = false;
      OnDisable();
    }
  }
}

RoutineId Component::StartRoutine(Routine r) {
  if (destroyed_ || !owner_->activeInHierarchy()) return 0;
  RoutineId id = nextRoutine_++;
  if (!r.Begin()) return id;  // finished without waiting
  routines_.push_back(Slot{id, std::move(r)});
  return id;
}

void Component::StopRoutine(RoutineId id) {
  for (auto& s : routines_)
    if (s.id == id) s.id = 0;
  DropStopped();
}

void Component::StopAllRoutines() {
  for (auto& s : routines_) s.id = 0;
  DropStopped();
}

void Component::DropStopped() {
  // While routines are being stepped a stopped one may be the one running: it is dropped
  // after the step, never destroyed mid-resume.
  if (stepping_) return;
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const Slot& s) { return s.id == 0; }),
                  routines_.end());
}

RoutineId Component::Invoke(double seconds, std::function<void()> fn) {
  return StartRoutine(InvokeAfter(seconds, std::move(fn)));
}

void Component::StepRoutines(float dt, float unscaledDt, int frame) {
  // Routines started during this loop sit at the end and are not stepped in this frame.
  size_t n = routines_.size();
  stepping_ = true;
  for (size_t i = 0; i < n && i < routines_.size(); ++i) {
    if (routines_[i].id == 0) continue;
    // Step through a moved-out handle: a routine may start another and grow the vector.
    Routine r = std::move(routines_[i].routine);
    bool alive = r.Step(dt, unscaledDt, frame);
    routines_[i].routine = std::move(r);
    if (!alive) routines_[i].id = 0;
  }
  stepping_ = false;
  DropStopped();
}

}  // namespace engine
