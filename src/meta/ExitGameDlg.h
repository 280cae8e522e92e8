#pragma once
// The in-match exit confirmation. Its layout and buttons come with the profile dialogs
// work; the match driver opens it from the back button and closes it when the player dies.

class ExitGameDlg {
 public:
  static void ShowDlg() { showing_ = true; }
  /// Closes the confirmation if it is open.
  static void Hide() { showing_ = false; }
  static bool IsShowing() { return showing_; }

 private:
  static inline bool showing_ = false;
};
