#pragma once
// One input event as the backends deliver it: pointers (mouse buttons and touch fingers
// folded into pointer ids), keys with the engine's own key codes, typed text, game
// controller sticks and buttons, window resizes, the application's focus and pause, and the
// request to quit. Positions are window pixels, origin top-left, y down.

#include <cstdint>
#include <cstring>

namespace engine {

/// Keys the game reacts to. Backends map their own codes onto these; anything else is
/// delivered as Key::Unknown (text still arrives through TextInput events).
enum class Key : uint8_t {
  Unknown,
  Escape,
  Back,  ///< the Android back key
  Space,
  Enter,
  Backspace,
  Delete,
  Tab,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  W,
  A,
  S,
  D,
  C,    ///< with Ctrl: copy in text fields
  V,    ///< with Ctrl: paste in text fields
  X,    ///< with Ctrl: cut in text fields
  F10,  ///< opens the settings
  F11,
  F12,  ///< saves a screenshot
  LeftShift,
  LeftCtrl,
  Count  ///< number of key codes (array size for held-key tables)
};

/// Bits of InputEvent::mods.
enum KeyMod : uint8_t { kModShift = 1, kModCtrl = 2, kModAlt = 4 };

/// Analogue controls of a game controller.
enum class ControllerAxis : uint8_t { LeftX, LeftY, TriggerLeft, TriggerRight, Count };

/// Buttons of a game controller (the layout of the common pad).
enum class ControllerButton : uint8_t {
  A,
  B,
  X,
  Y,
  Back,
  Start,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Count
};

/// Pointer ids: the left mouse button and the first finger are 0; the right mouse button,
/// Space (at the last mouse position) and the second finger are 1; further fingers count on.
inline constexpr int kPointerPrimary = 0;
inline constexpr int kPointerSecondary = 1;

struct InputEvent {
  enum class Type : uint8_t {
    PointerDown,
    PointerMove,
    PointerUp,
    KeyDown,
    KeyUp,
    TextInput,
    ControllerAxisMotion,
    ControllerButtonDown,
    ControllerButtonUp,
    WindowResized,
    /// The application's window gained or lost the input focus.
    FocusGained,
    FocusLost,
    /// The application went to the background (minimised) and came back.
    Paused,
    Resumed,
    Quit
  };

  Type type = Type::Quit;
  /// Pointer events: which pointer (see kPointerPrimary).
  int pointerId = 0;
  /// Pointer events: window pixels. WindowResized: the new drawable size in x, y.
  float x = 0, y = 0;
  /// Key events.
  Key key = Key::Unknown;
  /// Key events: KeyMod bits held at the time.
  uint8_t mods = 0;
  /// KeyDown: true when the key is auto-repeating.
  bool repeat = false;
  /// ControllerAxisMotion.
  ControllerAxis axis = ControllerAxis::LeftX;
  /// ControllerAxisMotion: sticks -1..1 (y down is positive), triggers 0..1.
  float value = 0;
  /// Controller button events.
  ControllerButton button = ControllerButton::A;
  /// TextInput: the typed UTF-8 text, zero-terminated (one SDL text event fits).
  char text[32] = {};

  static InputEvent Pointer(Type t, int id, float px, float py) {
    InputEvent e;
    e.type = t;
    e.pointerId = id;
    e.x = px;
    e.y = py;
    return e;
  }
  static InputEvent KeyEvent(Type t, Key k, uint8_t modBits = 0, bool isRepeat = false) {
    InputEvent e;
    e.type = t;
    e.key = k;
    e.mods = modBits;
    e.repeat = isRepeat;
    return e;
  }
  /// Typed text; longer input is cut at a code point boundary to fit `text`.
  static InputEvent Text(const char* utf8) {
    InputEvent e;
    e.type = Type::TextInput;
    size_t n = std::strlen(utf8);
    if (n >= sizeof(e.text)) {
      n = sizeof(e.text) - 1;
      while (n > 0 && (uint8_t(utf8[n]) & 0xC0) == 0x80) --n;
    }
    std::memcpy(e.text, utf8, n);
    e.text[n] = 0;
    return e;
  }
  /// A focus or pause event (they carry nothing else).
  static InputEvent Of(Type t) {
    InputEvent e;
    e.type = t;
    return e;
  }
  static InputEvent Resized(int w, int h) {
    InputEvent e;
    e.type = Type::WindowResized;
    e.x = float(w);
    e.y = float(h);
    return e;
  }
};

}  // namespace engine
