#pragma once
// The revive offer after the player's snake first dies: 100 coins or a rewarded video bring
// the snake back; skipping ends the match. A 6 s countdown (ring and number) skips by
// itself unless the player has chosen a way to revive; the skip button appears after 2 s,
// so a tap meant for the arena does not throw the offer away. The layout (template
// `layRevive`) assigns the widgets.

#include "app/CachedDialog.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

class GameReviveDlg : public CachedDialog<GameReviveDlg> {
 public:
  /// Coins a revive costs.
  static constexpr int kCoinCost = 100;
  /// Seconds the offer counts down before it skips by itself.
  static constexpr int kCountdown = 6;
  /// Seconds before the skip button shows.
  static constexpr float kSkipDelay = 2;

  // Widgets (assigned by the layout).
  engine::Handle<engine::Text> lblTimer;     ///< seconds left
  engine::Handle<engine::UiImage> imgTimer;  ///< the countdown ring, filled radially
  engine::Handle<engine::SceneObject> btnSkip;
  engine::Handle<engine::SceneObject> btnCoin;  ///< shown only when the player can pay

  /// The countdown reaching 0 skips the revive; choosing a way to revive clears it.
  bool AutoHide = true;
  /// Seconds left, as last shown.
  int timer = kCountdown;

  /// Opens the offer (the match driver, 1.25 s after the death).
  static void ShowDlg();
  /// Each showing: the coin button when affordable, the skip button hidden for 2 s, the
  /// countdown from 6.
  void OnShown() override;
  /// Coin revive: 100 coins revive at once; with fewer, a toast and the offer waits
  /// without a countdown.
  void OnBtnCoin();
  /// Free revive: a rewarded video ("Revive", "Revive"); the reward revives, a close skips.
  /// The countdown runs on but no longer skips.
  void OnBtnFree();
  /// Skip: close, end the match 0.1 s later as not first.
  void OnReviveSkip();
  /// Revive accepted: the match driver revives the player, the offer closes.
  void OnReviveOk();
  /// The back key skips the revive, as the skip button does.
  bool OnBackPressed() override {
    OnReviveSkip();
    return true;
  }

 private:
  /// The countdown counter reached `value`.
  void OnTimer(int value);
  void KillTimers();
  /// Reports the first revive choice of a showing ("C" coins, "V" video).
  void LogConfirm(const char* by);
  bool isLogConfirm = false;
  /// Counts the showings, so a delayed reveal of an earlier one does nothing.
  int showing_ = 0;
};
