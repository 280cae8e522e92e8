/*
 * Turns pointer events and the interactable flags into one of three states, and clicks into
 * listener calls. State changes go through SetState, which stores the state and then calls
 * OnStateChanged to fade the tint. Update polls for changes in the groups above. A press records
 * its pointer, and release and click must come from that same pointer.
 */
#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Button::Awake() { SetState(IsInteractable() ? State::Normal : State::Disabled, true); }

void Button::OnDisable() {
  pressed_ = false;
  pressPointer_ = -1;
  // Goes by the button's own flag, since IsInteractable also requires the button to be active.
  SetState(interactable_ ? State::Normal : State::Disabled, true);
}

bool Button::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Button::SetInteractable(bool on) {
  interactable_ = on;
  if (!on) pressed_ = false;
  SetState(IsInteractable() ? (pressed_ ? State::Pressed : State::Normal) : State::Disabled, false);
}

void Button::Update() {
  bool can = IsInteractable();
  // Acts only on crossing into or out of Disabled, so a Pressed state survives while the button
  // stays interactable.
  if (!can && state_ != State::Disabled) {
    pressed_ = false;
    SetState(State::Disabled, false);
  } else if (can && state_ == State::Disabled) {
    SetState(State::Normal, false);
  }
}

Graphic* Button::Target() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return gameObject()->GetComponent<Graphic>();
}

Color Button::ColorFor(State s) const {
  switch (s) {
    case State::Normal:
      return colors.normal;
    case State::Pressed:
      return colors.pressed;
    case State::Disabled:
      return colors.disabled;
  }
  return Color::White();
}

void Button::SetState(State s, bool instant) {
  // An instant change goes through even when the state is the same, so Awake applies the tint
  // although `state_` already starts as Normal.
  if (s == state_ && !instant) return;
  state_ = s;
  OnStateChanged(s, instant);
}

void Button::OnStateChanged(State s, bool instant) {
  if (!colorTint) return;
  if (Graphic* g = Target()) g->CrossFadeColor(ColorFor(s), instant ? 0 : colors.fadeDuration, true);
}

void Button::OnPointerDown(PointerEventData& e) {
  if (!IsInteractable() || pressed_) return;  // a second finger on a held button does nothing
  pressed_ = true;
  pressPointer_ = e.pointerId;
  SetState(State::Pressed, false);
  if (clickSound_) clickSound_(*this);
}

void Button::OnPointerUp(PointerEventData& e) {
  if (!pressed_ || e.pointerId != pressPointer_) return;
  // `pressPointer_` is kept, because a click that follows the release is matched against it.
  pressed_ = false;
  SetState(IsInteractable() ? State::Normal : State::Disabled, false);
}

void Button::OnPointerClick(PointerEventData& e) {
  // Only the finger that pressed the button clicks it.
  if (e.pointerId != pressPointer_ || !IsInteractable()) return;
  pressPointer_ = -1;
  Invoke();
}

void Button::Invoke() {
  // A listener may add or clear listeners: run the ones present now, each from a copy.
  size_t n = onClick_.size();
  // The second bound stops the loop if a listener clears the list: with three listeners, a clear
  // by the first ends it at i = 1.
  for (size_t i = 0; i < n && i < onClick_.size(); ++i) {
    auto fn = onClick_[i];
    fn();
  }
}

}  // namespace engine
