#pragma once
// The game's one screen. When the scene starts it wires the home screen, the theme screen,
// the arena map and the match driver together; it switches between them with the
// full-screen fade, handles the back key when no dialog takes it, shares the player's
// score, and receives the device's purchase and price-list messages.
//
// One of three views is in front at any time: the home screen (with uiBG and uiParticle),
// the theme screen, or a match (with uiShadow and the HUD). Every switch goes through the
// fade; a match is started while the curtain covers the screen and torn down the same way.

#include <string>

#include "engine/core/Handle.h"
#include "meta/MatchScreen.h"

namespace engine {
class SceneObject;
}
class SnakeGame;
class SnakeViews;
class UIHome;
class UITheme;
class UITransition;

class SnakeAct : public MatchScreen {
 public:
  /// The screen, set when the component is created.
  static inline SnakeAct* Ins = nullptr;

  /// Fade durations: back home or a replay from a match, and the shorter switches (into a
  /// match or the theme screen, back from the theme screen).
  static constexpr float kFadeFromGame = 0.25f;
  static constexpr float kFadeShort = 0.15f;
  /// Coins a gift pack's removal of adverts gives instead when adverts are already gone.
  static constexpr int kNoAdOwnedCoins = 4000;

  // Scene references (assigned by the scene; they live for the whole run).
  SnakeViews* map = nullptr;                 ///< the arena's views with its frame, handed to the map at start
  engine::Handle<engine::SceneObject> uiBG;  ///< the home background; hidden in a match
  engine::Handle<engine::SceneObject> uiShadow;    ///< the match's screen overlay
  engine::Handle<engine::SceneObject> uiParticle;  ///< the home's drifting sparks
  UIHome* home = nullptr;
  UITheme* theme = nullptr;
  SnakeGame* game = nullptr;
  UITransition* transition = nullptr;

  void Awake() override;
  void OnDestroy() override;

  /// The screen's set-up before the first frame: first-run settings, advert callbacks, the
  /// dialog layer, the arena map, the home and theme screens, the match driver, the tables,
  /// the purchase and price-list handlers, the rating clock and the daily tasks.
  void OnCreate() override;
  /// From a match to the home screen (the game-over dialog, the exit confirmation).
  void BackHomeFromGame() override;
  /// From a finished match into a new one in the same mode.
  void ReplayFromGame() override;
  /// From the theme screen to the home screen.
  void BackHomeFromTheme();
  /// The back key that no dialog took: the theme screen goes home, a running match asks
  /// whether to leave, the home screen leaves the game. No sound.
  void OnBackPressed(bool sound) override;
  /// The window lost or regained the focus, the application went to the background or came
  /// back: meanwhile the game holds still and silent (AppPause).
  void OnAppUnFocus() override;
  void OnAppFocus() override;
  void OnAppPause() override;
  void OnAppResume() override;
  /// Shares `score` with the scene tag `scene` ("GameOver", "LvlUp").
  static void AppShare(const std::string& scene, int score);

  /// The bridge's purchase callback: credits the SKU of the device's message (a JSON object
  /// with "productId", and "orderId" where the store sends one): a coin pack, the removal of
  /// adverts or a gift pack, each as one store transaction together with the record of its
  /// order, then the success toast. A message that cannot be read, names an unknown product
  /// or repeats an order already credited credits nothing and says so in a toast.
  void OnPaySuccess(const std::string& message);
  /// The bridge's price-list callback: the device's prices by SKU and its currency code. A
  /// message that is not a JSON object leaves the price table empty.
  static void OnPaySkuInfo(const std::string& message);

 private:
  /// Stores what `sku` sells; false (nothing written) for a product the game does not sell.
  /// Runs inside the purchase's transaction, so it only writes the store.
  bool Grant(const std::string& sku);
  /// Stores one gift pack reward (kind, amount); `noAdBefore`: adverts were already gone
  /// before this purchase.
  void GrantGift(int kind, int amount, bool noAdBefore);
  /// Reloads the home screen's figures after a coin change.
  void HomeInfoUpdate();
};
