#pragma once
// The lucky wheel dialog.
// Its layout and content come with its own work; until then opening it is logged.

#include <string>

#include "engine/core/Log.h"

class WheelDlg {
 public:
  /// Opens the dialog.
  static void ShowDlg() { engine::Log::Info("WheelDlg.ShowDlg (the lucky wheel comes later)"); }
  /// Frees the cached dialog (the home screen does it when a match starts). Nothing is
  /// cached yet.
  static void CheckDestroy() {}
};
