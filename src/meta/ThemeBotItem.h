#pragma once
// One bottle's upgrade row on the theme screen: the bottle's level with its bar and the
// price of the next level, and the button that buys it. A level lengthens that bottle's
// effect for the player's snake.

#include <array>

#include "arena/ArenaTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine
class UITheme;

class ThemeBotItem : public engine::Component {
 public:
  /// Price of going from level i to level i + 1. The order is the game's, not sorted: some
  /// levels are cheap breathers between dear ones.
  static constexpr std::array<int, 10> LvlCharge = {500,  1000,  5000, 1500,  5000,
                                                    2000, 10000, 2500, 15000, 20000};
  /// The toast of a bottle at the top level.
  static constexpr const char* kMaxLevel = "Max level";

  /// The bottle (one of the six Bot... ids).
  FoodId id = FoodId::BotMagnetic;
  /// The level bar (a horizontally filled picture), the level and the price of the next.
  engine::Handle<engine::UiImage> progress;
  engine::Handle<engine::Text> lblLvl, lblCharge;
  /// The screen whose coin label a purchase refreshes (may be null).
  UITheme* theme = nullptr;

  /// The price the row shows at `lvl`: the next level's, or the last one's at the top.
  static int PriceShown(int lvl);

  /// Each showing reads the stored level.
  void OnEnable() override;
  /// Shows the stored level, its bar (hidden at 0) and the price; errors are logged.
  void Refresh();
  /// Buys the next level: "Max level" at the top, the video-coin offer and the toast when
  /// coins are short, else the price is paid and the level raised.
  void OnBtnBuy();
};
