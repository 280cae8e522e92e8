#pragma once
// The input state the game polls (held keys, pointers, controller axes) and the list of
// consumers that receive each event as it arrives. The main loop feeds every event from the
// platform through Dispatch before the scene's frame runs.

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/device/InputEvent.h"

namespace engine {

class Input {
 public:
  /// Receives one event; returning true consumes it, so later subscribers do not see it
  /// (the UI takes a tap on a button before the joystick can).
  using Handler = std::function<bool(const InputEvent&)>;
  /// The id of a subscription (0 is none).
  using SubscriptionId = int;

  /// Adds a consumer after the existing ones; `front` puts it before them instead.
  static SubscriptionId Subscribe(Handler h, bool front = false);
  /// Removes a consumer; safe from inside a handler.
  static void Unsubscribe(SubscriptionId id);

  /// Updates the polled state with `e`, then offers it to the consumers in order. While a
  /// capture is set, the player's input goes to the capture alone instead.
  static void Dispatch(const InputEvent& e);

  /// A layer drawn above the game (the device's full-screen screens on desktop) takes the
  /// player's input: from now on pointers, keys, text and controller events go to `h` alone
  /// and the polled state reads as nothing held. What was held is first released to the
  /// consumers (pointers lifted off the window, so no button below is clicked), so nothing
  /// below stays pressed. Window and application events still reach the consumers.
  static void SetCapture(Handler h);
  /// Gives the input back to the consumers; a press that began under the capture counts
  /// from its next press.
  static void ReleaseCapture() { capture_ = nullptr; }
  static bool captured() { return bool(capture_); }
  /// Starts a new frame of edge flags (GetKeyDown). Called by the main loop before events.
  static void BeginFrame();
  /// Forgets all state and consumers (tests, a new scene).
  static void Reset();

  static bool GetKey(Key k) { return keys_[size_t(k)]; }
  /// Went down during this frame.
  static bool GetKeyDown(Key k) { return pressed_[size_t(k)]; }
  static bool GetButton(ControllerButton b) { return buttons_[size_t(b)]; }
  /// Sticks -1..1 (y down positive), triggers 0..1.
  static float GetAxis(ControllerAxis a) { return axes_[size_t(a)]; }

  static constexpr int kMaxPointers = 10;
  static bool PointerDown(int id) { return id >= 0 && id < kMaxPointers && pointers_[size_t(id)].down; }
  /// Last known position of a pointer in window pixels.
  static Vec2 PointerPosition(int id) {
    return id >= 0 && id < kMaxPointers ? pointers_[size_t(id)].pos : Vec2{};
  }
  /// Where the mouse (or the first finger) was last seen.
  static Vec2 mousePosition() { return pointers_[0].pos; }

 private:
  struct Pointer {
    bool down;
    Vec2 pos;
  };
  struct Sub {
    SubscriptionId id;
    Handler handler;
  };
  static inline std::array<bool, size_t(Key::Count)> keys_{};
  static inline std::array<bool, size_t(Key::Count)> pressed_{};
  static inline std::array<bool, size_t(ControllerButton::Count)> buttons_{};
  static inline std::array<float, size_t(ControllerAxis::Count)> axes_{};
  static inline std::array<Pointer, kMaxPointers> pointers_{};
  static inline std::vector<Sub> subs_;
  /// Subscriptions made while an event is being dispatched, joined afterwards, so the list
  /// never moves under a running handler.
  static inline std::vector<std::pair<Sub, bool>> joining_;
  static inline SubscriptionId nextId_ = 1;
  static inline int dispatching_ = 0;
  static inline Handler capture_;
  static void Settle();
  /// Hands every held key, button, stick and pointer to the consumers as released.
  static void ReleaseHeld();
};

}  // namespace engine
