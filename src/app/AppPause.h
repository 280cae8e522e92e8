#pragma once
// Holding the game still while the player is elsewhere: when the window loses the focus or
// the application goes to the background, game time stops (the arena, the clocks and the
// game-time tweens stand; real-time fades finish) and the sound goes silent; both come back
// as they were when the focus and the foreground return. The screen's focus and pause
// hooks call it.

class AppPause {
 public:
  /// The window lost (false) or gained (true) the focus.
  static void SetFocus(bool focused);
  /// The application went to the background (true) or came back (false).
  static void SetBackground(bool background);
  /// Whether the game is held now.
  static bool Held() { return unfocused_ || background_; }
  /// Forgets the state (a new scene, tests) without touching time or sound.
  static void Reset();
  /// Off for runs nobody plays by hand (a UI script, the autopilot): they go on whatever
  /// the focus, as windows side by side on one display take it from each other.
  static void SetEnabled(bool on) { enabled_ = on; }

 private:
  static void Apply(bool wasHeld);
  static inline bool enabled_ = true;
  static inline bool unfocused_ = false, background_ = false;
  static inline float timeScale_ = 1;
};
