#pragma once
// The revive offer after the player's snake first dies. For now the dialog keeps its
// choices and their outcomes (a rewarded video, or skipping to the game over) without its
// layout, countdown ring and coin button, which the dialogs work adds.

class GameReviveDlg {
 public:
  /// Opens the offer (the match driver, 1.25 s after the death).
  static void ShowDlg();
  /// The offer is on screen.
  static bool IsShowing() { return showing_; }
  /// Free revive: a rewarded video ("Revive", "Revive"); the reward revives, a close skips.
  static void OnBtnFree();
  /// Skip: close, end the match 0.1 s later as not first.
  static void OnReviveSkip();
  /// Revive accepted: the match driver revives the player, the offer closes.
  static void OnReviveOk();
  /// Closes without a decision (the match was left).
  static void Dismiss() { showing_ = false; }

 private:
  static inline bool showing_ = false;
  static inline bool isLogConfirm = false;
};
