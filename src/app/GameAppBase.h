#pragma once
// The reusable base of the application object: a queue of actions that any thread may post
// and that the main thread runs once per frame after every component's update, delayed
// actions on game time, and the watch on the screen resolution.

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class GameAppBase : public engine::Component {
 public:
  using Action = std::function<void()>;

  /// Appends an action to the queue; safe from any thread. It runs in the next drain.
  void Post(Action action);
  /// Runs `action` once after `delay` seconds of game time, in a waiting routine of its own
  /// on the application object (so it outlives whoever posted it).
  void PostDelayed(float delay, Action action);
  /// The screen width and height in pixels as last seen.
  engine::Vec2i GetResolution() const { return resolution; }

  void Awake() override;
  void Start() override;
  void Update() override;

 protected:
  /// The before-first-frame step; a derived application object runs this base step first.
  virtual void OnStart();
  /// Started after a resolution change; the base waits one frame. A derived application
  /// object re-lays-out here after a rotation.
  virtual engine::Routine OnOrientationChange();

  engine::Vec2i resolution{};

 private:
  /// Runs the queued actions in posting order; one that throws is logged and skipped.
  void Drain();

  std::mutex _lock;
  std::vector<Action> _run;
  std::vector<Action> _executed;
};
