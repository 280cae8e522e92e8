#pragma once
// The rating prompt, offered when the player comes home from a match.
// Its layout and its rule of when it is due come with its own work; until then opening it
// is logged.

#include <cstdint>

#include "engine/core/Log.h"

class RateUsDlg {
 public:
  /// When this run began, milliseconds since 1970 UTC (the game activity sets it at start).
  static inline int64_t GameStartTime = 0;
  /// Opens the prompt when it is due.
  static void ShowDlg() { engine::Log::Info("RateUsDlg.ShowDlg (the rating prompt comes later)"); }
  /// Frees the cached dialog (the home screen does it when a match starts). Nothing is
  /// cached yet.
  static void CheckDestroy() {}
};
