#pragma once
// The revive offer after the player's snake first dies: a rewarded video revives, skipping
// ends the match. The layout (template `layRevive`) holds the buttons; its countdown ring
// and coin button come with the dialogs work.

#include "app/CachedDialog.h"

class GameReviveDlg : public CachedDialog<GameReviveDlg> {
 public:
  /// Opens the offer (the match driver, 1.25 s after the death).
  static void ShowDlg();
  /// Free revive: a rewarded video ("Revive", "Revive"); the reward revives, a close skips.
  void OnBtnFree();
  /// Skip: close, end the match 0.1 s later as not first.
  void OnReviveSkip();
  /// Revive accepted: the match driver revives the player, the offer closes.
  void OnReviveOk();
  /// The back key skips the revive, as the skip button does.
  bool OnBackPressed() override {
    OnReviveSkip();
    return true;
  }

 private:
  bool isLogConfirm = false;
};
