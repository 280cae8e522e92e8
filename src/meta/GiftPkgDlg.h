#pragma once
// The gift pack dialog: the pack's contents, prices and countdown, and its buy button.
// Its layout comes with its own work; until then opening it is logged.

#include <string>

#include "engine/core/Log.h"
#include "meta/GiftConfig.h"

class GiftPkgDlg {
 public:
  /// Opens the dialog for `item` with `timeLast` seconds left on its countdown.
  static void ShowDlg(const GiftCfgItem& item, int timeLast) {
    engine::Log::Info("GiftPkgDlg.ShowDlg(" + item.skuAnd + ", " + std::to_string(timeLast) +
                      ") (the gift pack dialog comes later)");
  }
};
