#pragma once
// The end-of-match dialog. For now it keeps what it was opened with; its layout, rewards
// and buttons come with the dialogs work.

class GameOverDlg {
 public:
  /// Opens the dialog; `isNum1` when the player finished first.
  static void ShowDlg(bool isNum1);
  static bool IsShowing() { return showing_; }
  /// What the last opening said.
  static bool isNum1() { return isNum1_; }
  static void Dismiss() { showing_ = false; }

 private:
  static inline bool showing_ = false;
  static inline bool isNum1_ = false;
};
