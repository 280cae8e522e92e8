#pragma once
// The gift dialog: three closed chests hold 50, 100 and 200 coins in a random order. The
// player picks one, it flips open and its coins fly to the balance; a rewarded video then
// opens the other two as well. The match is held while the dialog shows, and the back key
// does nothing: only its buttons leave it.

#include <vector>

#include "app/CachedDialog.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class UiImage;
struct Sprite;
}  // namespace engine
class GameOverDlg;
class GiftDlg;
class UIButton;

/// One chest of the gift dialog.
class GiftItem : public engine::Component {
 public:
  /// The label of a picked chest's coins.
  static constexpr engine::Color ylc{254 / 255.f, 254 / 255.f, 61 / 255.f, 1};

  // Widgets (assigned by the layout).
  engine::Handle<engine::UiImage> flash;   ///< the light behind a picked chest
  engine::Handle<engine::SceneObject> bg;  ///< the picked chest's background
  engine::Handle<engine::UiImage> chest;
  engine::Handle<engine::Button> button;  ///< the chest's button
  engine::Handle<engine::UiImage> icoCoin;
  engine::Handle<engine::Text> lblCoin;

  int coin = 0;
  bool isSelected = false;
  bool isOpen = false;
  GiftDlg* dlg = nullptr;

  /// Deals the chest `coin` coins, closed and not picked.
  void Init(GiftDlg* dlg, int coin);
  /// Shows the state: the light and background when picked, the coins and the open chest
  /// when open, the button only while closed.
  void Valid();
  /// Picks this chest: it flips open and its coins fly; the other two are locked.
  void OnClick();
};

class GiftDlg : public CachedDialog<GiftDlg> {
 public:
  /// The amounts the three chests hold.
  static constexpr int kAmounts[3] = {50, 100, 200};
  /// The coins fly in pieces of this many.
  static constexpr int kCoinUnit = 5;
  /// Seconds from a pick to the coins' flight, and from the open-all to the close.
  static constexpr float kFlyDelay = 0.3f;
  static constexpr float kCloseDelay = 4.5f;

  /// The game-over dialog that opened this one, or none.
  engine::Handle<GameOverDlg> _winDlg;
  // Widgets (assigned by the layout).
  engine::Handle<UIButton> lblCoin;  ///< its label shows the player's coins
  engine::Handle<engine::Text> lblTip;
  const engine::Sprite* spChestY = nullptr;  ///< an open chest
  const engine::Sprite* spChestN = nullptr;  ///< a closed chest
  std::vector<engine::Handle<GiftItem>> chests;
  engine::Handle<engine::SceneObject> btnReward, btnClose;
  /// The open-all has been granted in this showing.
  bool IsReward = false;

  /// Opens the dialog; `winDlg` is the game-over dialog it opens over, or null.
  static void ShowDlg(GameOverDlg* winDlg);

  /// Holds the match, deals the amounts, shows the player's coins.
  void OnShown() override;
  /// The open-all by rewarded video.
  void OnBtnReward();
  /// The coins of `item` (`delta` of them) fly to the dialog's balance; the close button
  /// shows, and the open-all unless it was granted.
  void FlyCoin(GiftItem* item, int delta);
  /// Taken, and nothing happens.
  bool OnBackPressed() override { return true; }
  /// Closes: the match goes on, the balances shown behind are refreshed.
  void Dismiss() override;
};
