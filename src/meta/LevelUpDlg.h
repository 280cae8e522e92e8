#pragma once
// The level-up announcement, shown by the home screen when the player's level has risen.
// Its layout and content come with its own work; until then opening it is logged.

#include <string>

#include "engine/core/Log.h"

class LevelUpDlg {
 public:
  /// Opens the dialog.
  static void ShowDlg(int lvl) {
    engine::Log::Info("LevelUpDlg.ShowDlg(" + std::to_string(lvl) + ") (the level-up dialog comes later)");
  }
};
