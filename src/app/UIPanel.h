#pragma once
// The base of a panel that is not a dialog but needs its screen.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Activity;

class UIPanel : public engine::Component {
 public:
  /// The screen, stored by OnCreate.
  engine::Handle<Activity> context;

  /// Called once by the screen that owns the panel.
  virtual void OnCreate(Activity* ctx) { context.Reset(ctx); }
};
