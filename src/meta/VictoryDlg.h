#pragma once
// The battle victory banner, shown for the 2 s before the game over of a won battle.

#include "app/CachedDialog.h"

class VictoryDlg : public CachedDialog<VictoryDlg> {
 public:
  static void ShowDlg();
  /// Dismisses the banner if it is showing.
  static void HideDlg();
  /// The back key is swallowed while the banner shows.
  bool OnBackPressed() override { return true; }
};
