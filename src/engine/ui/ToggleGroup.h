#pragma once
// Keeps at most one of its toggles on. With `allowSwitchOff` false, tapping the toggle that
// is on leaves it on, so exactly one stays on once any is.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  /// Whether the toggle that is on may be switched off, leaving none on.
  bool allowSwitchOff = false;

  /// The toggle that is on, or null.
  Toggle* ActiveToggle() const;
  bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }
  /// Turns every toggle off (even without allowSwitchOff; a reset by code).
  void SetAllTogglesOff();

 private:
  friend class Toggle;
  void Register(Toggle* t);
  void Unregister(Toggle* t);
  /// `t` was turned on: the others go off.
  void NotifyOn(Toggle* t);
  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine
