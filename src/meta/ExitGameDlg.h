#pragma once
// The in-match exit question: leave the match or keep playing. The match driver opens it
// from the back button and closes it when the player dies.

#include "app/CachedDialog.h"

class ExitGameDlg : public CachedDialog<ExitGameDlg> {
 public:
  static void ShowDlg();
  /// Closes the question if it is open.
  static void Hide();
  /// Leave the match.
  void OnBtnSure();
  /// Keep playing; the back key while the question is open does the same (the base's
  /// back handling closes the dialog).
  void OnBtnClose() { Dismiss(); }
};
