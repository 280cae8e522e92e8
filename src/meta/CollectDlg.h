#pragma once
// The coin-collect dialog every coin reward goes through: it shows the amount, and when it
// closes the coins are credited and fly to a coin label that counts up. Its layout and the
// fly effect come with their own work; until then the coins are credited at once and the
// label shows the new balance, so no reward is lost.

#include "engine/core/Math.h"

namespace engine {
class Text;
}

class CollectDlg {
 public:
  /// Credits `coinAdd` coins that would fly from `startPos` (world) to `animLbl` in coins
  /// of `unit`; `animLbl` (may be null) shows the new balance.
  static void ShowDlg(int coinAdd, engine::Vec3 startPos, engine::Text* animLbl, int unit);
};
