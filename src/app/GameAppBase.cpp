/*
 * Posted actions gather in one list under a lock; an end-of-frame hook swaps them into a second
 * list and runs them there. Delayed actions and resolution changes run as routines instead.
 */
#include "app/GameAppBase.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/device/Screen.h"

using namespace engine;

namespace {
// Takes the action by value, so the routine owns it throughout the wait.
Routine DelayedAction(float delay, GameAppBase::Action action) {
  co_await Wait::Seconds(delay);
  action();  // an exception ends only this routine (the routine logs it)
}
}  // namespace

void GameAppBase::Awake() {
  // The hook holds a handle, so it does nothing once this component is gone.
  Handle<Component> self(this);
  scene()->AddEndOfFrameHook([self] {
    if (auto* app = static_cast<GameAppBase*>(self.get())) app->Drain();
  });
}

void GameAppBase::Start() { OnStart(); }

void GameAppBase::OnStart() { resolution = {Screen::width, Screen::height}; }

void GameAppBase::Update() {
  if (Screen::width == resolution.x && Screen::height == resolution.y) return;
  resolution = {Screen::width, Screen::height};
  StartRoutine(OnOrientationChange());
}

Routine GameAppBase::OnOrientationChange() { co_await Wait::Frame(); }

void GameAppBase::Post(Action action) {
  std::lock_guard lock(_lock);
  _run.push_back(std::move(action));
}

void GameAppBase::PostDelayed(float delay, Action action) {
  StartRoutine(DelayedAction(delay, std::move(action)));
}

void GameAppBase::Drain() {
  {
    // The lock covers the swap only; an action may therefore call Post without deadlocking, and
    // what it posts waits for the next drain.
    std::lock_guard lock(_lock);
    _executed.clear();
    _executed.swap(_run);
  }
  for (auto& action : _executed) {
    try {
      action();
    } catch (const std::exception& e) {
      Log::Error(std::string("queued action failed: ") + e.what());
    } catch (...) {
      Log::Error("queued action failed with an unknown error");
    }
  }
  _executed.clear();
}
