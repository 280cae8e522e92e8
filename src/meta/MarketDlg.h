#pragma once
// The coin shop dialog: the coin packs of ChargeData.
// Its layout and content come with its own work; until then opening it is logged.

#include <string>

#include "engine/core/Log.h"

class MarketDlg {
 public:
  /// Opens the dialog.
  static void ShowDlg() { engine::Log::Info("MarketDlg.ShowDlg (the market comes later)"); }
  /// Frees the cached dialog (the home screen does it when a match starts). Nothing is
  /// cached yet.
  static void CheckDestroy() {}
};
