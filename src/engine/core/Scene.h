#pragma once
// The scene: owns the root objects, runs the frame loop in a fixed order and frees what was
// destroyed at the end of the frame.
//
// Frame order: input events (the caller dispatches them before Frame), fixed steps,
// Update, routines, tween step, LateUpdate, end-of-frame hooks (the main-thread queue
// drain), frees. Rendering follows, done by the caller.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

class Scene {
 public:
  Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  /// The scene that is running (the one created last). Game code that makes objects uses it.
  static Scene* Current() { return current_; }

  /// Makes a new active root object.
  SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
  /// Detaches the object now, runs OnDisable/OnDestroy and frees it at the end of the frame.
  void Destroy(SceneObject* obj);
  /// Destroys one component at the end of the frame.
  void Destroy(Component* c);
  /// Destroys `obj` after `seconds` of game time.
  void DestroyDelayed(SceneObject* obj, double seconds);

  int rootCount() const { return int(roots_.size()); }
  SceneObject* GetRoot(int i) const { return roots_[size_t(i)].get(); }
  /// A root by name, or an object by path from a root ("Canvas/Hud/Score").
  SceneObject* Find(std::string_view path) const;

  /// Runs one frame of `unscaledDt` real seconds (clamped to Time::maximumDeltaTime).
  void Frame(float unscaledDt);
  /// Hooks run after LateUpdate every frame, in the order added (the queue drain).
  void AddEndOfFrameHook(std::function<void()> hook) { endHooks_.push_back(std::move(hook)); }
  /// The tween step; set by the tween facility so the core does not depend on it.
  void SetTweenStep(std::function<void(float dt, float unscaledDt)> step) { tweenStep_ = std::move(step); }

  /// Every live component in creation order (for the frame loop and tests).
  const std::vector<Component*>& components() const { return components_; }

 private:
  friend class SceneObject;
  friend class Component;
  void Register(Component* c) { components_.push_back(c); }
  void RunFixedSteps(float dt);
  void FreeDestroyed();
  void Retire(SceneObject* obj);

  static inline Scene* current_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::vector<Component*> components_;
  std::vector<std::unique_ptr<SceneObject>> graveyard_;
  std::vector<Component*> deadComponents_;
  std::vector<std::function<void()>> endHooks_;
  std::function<void(float, float)> tweenStep_;
  double fixedAccumulator_ = 0;
  bool componentsDirty_ = false;
};

/// Destroys a scene object through its scene (the engine's free-standing shortcut).
void Destroy(SceneObject* obj);

}  // namespace engine
