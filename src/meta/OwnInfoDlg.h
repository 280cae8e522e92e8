#pragma once
// The player's profile dialog: nickname, level and records.
// Its layout and content come with its own work; until then opening it is logged.

#include <string>

#include "engine/core/Log.h"

class OwnInfoDlg {
 public:
  /// Opens the dialog.
  static void ShowDlg() { engine::Log::Info("OwnInfoDlg.ShowDlg (the profile comes later)"); }
  /// Frees the cached dialog (the home screen does it when a match starts). Nothing is
  /// cached yet.
  static void CheckDestroy() {}
};
