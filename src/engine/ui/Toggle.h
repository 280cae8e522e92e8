#pragma once
// An on/off widget: a tap flips it (or, in a group, turns it on and the others off). The
// `graphic` (a check mark) is drawn only while it is on.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class ToggleGroup;

class Toggle : public Component, public IPointerClickHandler {
 public:
  /// Leaves its group.
  ~Toggle() override;
  /// Show or hide the mark for the current state (the mark is usually assigned after the
  /// toggle is added, so both run).
  void OnEnable() override;
  void Start() override;
  /// Leaves its group, which then forgets it.
  void OnDestroy() override;

  /// The mark shown while on (enabled while on, disabled while off).
  Handle<Graphic> graphic;
  /// False ignores taps (code may still set the state).
  bool interactable = true;

  /// Whether the toggle is on.
  bool isOn() const { return isOn_; }
  /// Sets the state; listeners hear of a change when `notify`.
  void SetIsOn(bool on, bool notify = true);
  /// Puts the toggle in a group (null: none). A toggle that is on turns the others off.
  void SetGroup(ToggleGroup* g);
  /// The group, or null.
  ToggleGroup* group() const { return group_.get(); }
  /// Listeners of state changes, called with the new state.
  void AddListener(std::function<void(bool)> fn) { onValueChanged_.push_back(std::move(fn)); }

  /// A tap: flips the toggle, unless the group keeps it on.
  void OnPointerClick(PointerEventData& e) override;
  /// Own flag, active, and every CanvasGroup above allows interaction.
  bool IsInteractable() const;

 private:
  friend class ToggleGroup;
  void Apply(bool on, bool notify);
  bool isOn_ = false;
  Handle<ToggleGroup> group_;
  std::vector<std::function<void(bool)>> onValueChanged_;
};

}  // namespace engine
