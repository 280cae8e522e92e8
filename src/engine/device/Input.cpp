/*
 * Keeps the polled input state and offers each event to an ordered list of subscribers, unless a
 * capture takes the player's input before either is touched. Dispatch updates the state first, so
 * handlers already see the new values, and stops at the first handler that returns true. Handlers
 * may subscribe, unsubscribe or dispatch again: new entries wait in joining_, removed ones get id
 * 0, and Settle applies both once the outermost dispatch ends. BeginFrame must run before a
 * frame's events, or the last frame's press flags linger.
 */
#include "engine/device/Input.h"

#include <algorithm>

namespace engine {

Input::SubscriptionId Input::Subscribe(Handler h, bool front) {
  // Ids count up from 1, which leaves 0 free to mark a removed entry.
  SubscriptionId id = nextId_++;
  joining_.push_back({Sub{id, std::move(h)}, front});
  if (dispatching_ == 0) Settle();
  return id;
}

void Input::Settle() {
  std::erase_if(subs_, [](const Sub& s) { return s.id == 0; });
  for (auto& [sub, front] : joining_) {
    // Cancelled before it ever joined the list.
    if (sub.id == 0) continue;
    // The latest front subscriber comes first: A then B, both at the front, gives [B, A].
    if (front)
      subs_.insert(subs_.begin(), std::move(sub));
    else
      subs_.push_back(std::move(sub));
  }
  joining_.clear();
}

void Input::Unsubscribe(SubscriptionId id) {
  for (auto& s : subs_)
    if (s.id == id) s.id = 0;
  for (auto& j : joining_)
    if (j.first.id == id) j.first.id = 0;
  // Inside a dispatch the entry stays (its handler may be running) and is dropped after.
  if (dispatching_ == 0) Settle();
}

namespace {

/// What the player does, as opposed to what the window and the system report.
bool IsPlayerInput(InputEvent::Type t) {
  using T = InputEvent::Type;
  switch (t) {
    case T::WindowResized:
    case T::FocusGained:
    case T::FocusLost:
    case T::Paused:
    case T::Resumed:
    case T::Quit:
      return false;
    // Types not listed above, text input among them, count as the player's and go to a capture.
    default:
      return true;
  }
}

// Far outside any window: a pointer lifted here clicks nothing.
constexpr float kOffWindow = -1e6f;

}  // namespace

void Input::SetCapture(Handler h) {
  // An old capture has to go first, or Dispatch would hand it the releases and leave the polled
  // state held. The new one is set only after the subscribers have seen them.
  capture_ = nullptr;
  ReleaseHeld();
  capture_ = std::move(h);
}

void Input::ReleaseHeld() {
  using T = InputEvent::Type;
  for (int id = 0; id < kMaxPointers; ++id) {
    if (!pointers_[size_t(id)].down) continue;
    // Dispatch stores the off-window point as the pointer's position, so the real one is saved and
    // put back.
    const Vec2 at = pointers_[size_t(id)].pos;
    Dispatch(InputEvent::Pointer(T::PointerUp, id, kOffWindow, kOffWindow));
    pointers_[size_t(id)].pos = at;  // the cursor has not moved
  }
  for (size_t k = 0; k < keys_.size(); ++k)
    if (keys_[k]) Dispatch(InputEvent::KeyEvent(T::KeyUp, Key(k)));
  for (size_t b = 0; b < buttons_.size(); ++b)
    if (buttons_[b]) {
      InputEvent e = InputEvent::Of(T::ControllerButtonUp);
      e.button = ControllerButton(b);
      Dispatch(e);
    }
  for (size_t a = 0; a < axes_.size(); ++a)
    if (axes_[a] != 0) {
      // An axis has no release event of its own; a motion to 0 serves as one.
      InputEvent e = InputEvent::Of(T::ControllerAxisMotion);
      e.axis = ControllerAxis(a);
      e.value = 0;
      Dispatch(e);
    }
}

void Input::Dispatch(const InputEvent& e) {
  using T = InputEvent::Type;
  if (capture_ && IsPlayerInput(e.type)) {
    Handler capture = capture_;  // the handler may release the capture
    capture(e);
    return;
  }
  switch (e.type) {
    case T::PointerDown:
    case T::PointerMove:
    case T::PointerUp:
      // A pointer id outside the table is not stored, but its event still reaches the subscribers.
      if (e.pointerId >= 0 && e.pointerId < kMaxPointers) {
        Pointer& p = pointers_[size_t(e.pointerId)];
        p.pos = {e.x, e.y};
        if (e.type != T::PointerMove) p.down = e.type == T::PointerDown;
      }
      break;
    case T::KeyDown:
      // Only a key that was up sets the edge flag, so repeated KeyDown events from a held key do
      // not count as new presses.
      if (!keys_[size_t(e.key)]) pressed_[size_t(e.key)] = true;
      keys_[size_t(e.key)] = true;
      break;
    case T::KeyUp:
      keys_[size_t(e.key)] = false;
      break;
    case T::ControllerAxisMotion:
      axes_[size_t(e.axis)] = e.value;
      break;
    case T::ControllerButtonDown:
    case T::ControllerButtonUp:
      buttons_[size_t(e.button)] = e.type == T::ControllerButtonDown;
      break;
    case T::TextInput:
    case T::WindowResized:
    case T::FocusGained:
    case T::FocusLost:
    case T::Paused:
    case T::Resumed:
    case T::Quit:
      break;
  }
  // A count rather than a flag, because a handler may dispatch another event: the inner call takes
  // it from 2 to 1 and must not settle the list the outer loop is walking.
  ++dispatching_;
  // Subscribers added by a handler wait for the next event.
  for (size_t i = 0; i < subs_.size(); ++i) {
    if (subs_[i].id == 0) continue;
    if (subs_[i].handler(e)) break;
  }
  if (--dispatching_ == 0) Settle();
}

void Input::BeginFrame() { pressed_.fill(false); }

void Input::Reset() {
  keys_.fill(false);
  pressed_.fill(false);
  buttons_.fill(false);
  axes_.fill(0);
  pointers_.fill(Pointer{false, {}});
  capture_ = nullptr;
  // nextId_ is not reset, so an id kept from before cannot remove a later subscription.
  subs_.clear();
  joining_.clear();
}

}  // namespace engine
