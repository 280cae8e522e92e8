#pragma once
// One power-up ring of the HUD ("BottleMin" pool): the power-up's icon inside a ring that
// fills over the power-up's time; its completion ends the power-up for the player.

#include <functional>

#include "arena/ArenaTypes.h"
#include "engine/core/Component.h"

namespace engine {
class UiImage;
}

class BotProgress : public engine::Component {
 public:
  engine::UiImage* ico = nullptr;       ///< the power-up's icon
  engine::UiImage* progress = nullptr;  ///< the ring, filled radially 0..1
  FoodId id = FoodId::BotMagnetic;      ///< the power-up shown
  /// Called with true when the ring starts and with false when it completes.
  std::function<void(FoodId, bool)> onShowHide;

  /// Seconds a ring runs for a power-up upgraded to level `lvl`.
  static float RingSeconds(int lvl) { return 8 + 0.8f * float(lvl); }

  /// Starts (or restarts from empty) the ring of `bot`. The magnet of the magnet prop lasts
  /// the whole match: its ring stays empty and never completes.
  void ShowBot(FoodId bot, std::function<void(FoodId, bool)> callback);
  /// A hidden ring stops filling.
  void OnDisable() override;
};
