#pragma once
// The lucky wheel: eight coin slices. A spin draws its slice from a fixed weighted table
// first and then turns the wheel so that slice stops under the pointer. The first spin of
// a player's life is free, every later one costs a rewarded video, and ten spins a day are
// the most; after the tenth the wheel is closed for the day and the home screen hides its
// button. Between spins the wheel turns slowly by itself; while it spins it cannot be
// closed.

#include <array>

#include "app/CachedDialog.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}
class UIAtlas;
class UIButton;

class WheelDlg : public CachedDialog<WheelDlg> {
 public:
  /// Coins of slice 0 to 7.
  static constexpr std::array<int, 8> RewardNum = {50, 250, 120, 200, 100, 300, 80, 150};
  /// The idle turn: this many degrees (clockwise) every kIdleSeconds.
  static constexpr float RotateVector = -20;
  static constexpr float kIdleSeconds = 0.75f;
  /// The spin: a first turn, a second full turn and a pause before the payout (seconds).
  static constexpr float kTurn1 = 0.5f, kTurn2 = 0.8f, kPause = 0.5f;
  /// The coin unit of the payout's collect flight.
  static constexpr int kCoinUnit = 2;
  /// After the payout, the coin counter over the dialog shows from this second to that.
  static constexpr float kCoinShow = 1, kCoinHide = 3;

  /// The slice labels, children of the turning wheel, in slice order (assigned by the
  /// layout); each is turned so that it stands under the pointer at a world angle of 0.
  std::array<engine::Handle<engine::SceneObject>, 8> rewards;
  /// The fixed pointer over the wheel, and the wheel that turns.
  engine::Handle<engine::SceneObject> arrow, node;
  engine::Handle<UIButton> btnVideo, btnFree;
  /// Shown when the day's spins are used up.
  engine::Handle<engine::SceneObject> lblTomorrow;
  /// A spin is running: the dialog cannot be closed.
  bool InPlay = false;
  /// The coin counter shown over the dialog while won coins fly to the home's balance.
  engine::Handle<UIAtlas> btnCoin;

  /// Opens the dialog (made on first use).
  static void ShowDlg();
  /// The slice of a draw `r` of 0..99 by the bands 0-1, 2-29, 30-54, 55-74, 75-84, 85-89,
  /// 90-94, 95-99 (slices 0, 6, 4, 2, 7, 3, 1, 5).
  static int GetIndex(int r);
  /// Draws a slice from the game's random generator.
  static int GetIndex();

  /// Made: every slice label shows its coins.
  void OnCreate(Activity* context) override;
  /// Idle: the slow turn, the buttons for what today's spins allow.
  void OnShown() override;
  /// While the coin counter shows, it mirrors the home's coin label as it counts up.
  void Update() override;
  /// Always taken: closes as the close button does, unless a spin runs.
  bool OnBackPressed() override;

  /// The free spin (the first of a player's life).
  void OnBtnFree();
  /// A spin for a rewarded video.
  void OnBtnVideo();
  /// Closes unless a spin runs.
  void OnBtnClose();

 private:
  /// The spin: draws the slice, counts the day's spin and turns the wheel onto it. Refused
  /// once the day's spins are used up.
  void TapStop();
  /// The drawn slice's coins fly to the home's balance.
  void RewardGift(int index);
  /// The free or the video button, or neither once today's spins are used up (the home's
  /// wheel button goes too).
  void ShowBtn();
  void IdleTurn();
  void HideSpinButtons();
  /// No spin runs and today's spins are not used up.
  bool CanSpin() const;
};
