#pragma once
// The base of everything the scene calls: lifecycle steps, enabling, waiting routines and
// delayed invokes. A component belongs to one SceneObject, which owns it.

#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class Scene;

/// The id of a routine started on a component (0 is "none").
using RoutineId = unsigned;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  /// Called once when the component is created (or when its object first becomes active).
  virtual void Awake() {}
  /// Called once before the first Update.
  virtual void Start() {}
  virtual void Update() {}
  /// Called after every component's Update of the frame.
  virtual void LateUpdate() {}
  /// Called on fixed steps of Time::fixedDeltaTime.
  virtual void FixedUpdate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  SceneObject* gameObject() const { return owner_; }
  Transform& transform() const;
  Scene* scene() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  /// Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  /// Starts a waiting routine owned by this component; it runs to its first wait at once.
  RoutineId StartRoutine(Routine r);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  /// Calls `fn` once after `seconds` of game time (a routine of this component).
  RoutineId Invoke(double seconds, std::function<void()> fn);
  bool HasRoutines() const { return !routines_.empty(); }

  Lifetime& lifetime() { return life_; }

 private:
  friend class SceneObject;
  friend class Scene;
  void StepRoutines(float dt, float unscaledDt, int frame);
  void DropStopped();
  /// Awake (once) and OnEnable when its object becomes active; OnDisable and the end of its
  /// routines when it stops being active.
  void ApplyActivity(bool nowActive);

  struct Slot {
    RoutineId id;
    Routine routine;
  };
  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool enabledCalled_ = false;  ///< OnEnable ran and OnDisable has not yet
  bool stepping_ = false;
  std::vector<Slot> routines_;
  RoutineId nextRoutine_ = 1;
  Lifetime life_;
};

}  // namespace engine
