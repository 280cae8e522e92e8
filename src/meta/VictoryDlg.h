#pragma once
// The battle victory banner, shown for the 2 s before the game over of a won battle. Its
// layout comes with the dialogs work.

class VictoryDlg {
 public:
  static void ShowDlg() { showing_ = true; }
  /// Dismisses the banner if it is showing.
  static void HideDlg() { showing_ = false; }
  static bool IsShowing() { return showing_; }

 private:
  static inline bool showing_ = false;
};
