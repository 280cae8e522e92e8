#pragma once
// The in-match exit question: leave the match or keep playing. The match driver opens it
// from the back button and closes it when the player dies.

#include "app/CachedDialog.h"

class ExitGameDlg : public CachedDialog<ExitGameDlg> {
 public:
  static void ShowDlg();
  /// Closes the question if it is open.
  static void Hide();
  /// Leave the match; the back key while the question is open does the same.
  void OnBtnSure();
  /// Keep playing.
  void OnBtnClose() { Dismiss(); }
  bool OnBackPressed() override;
};
