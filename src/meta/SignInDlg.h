#pragma once
// The daily sign-in: once a local calendar day the player claims coins from a seven-day
// ladder. Claims on consecutive days climb it, a gap of 48 hours or more since the last
// claim starts it again at day 1, and after day 7 the player stays on day 7. A rewarded
// video doubles the claim. The home screen opens the dialog by itself when a claim is
// due; once that automatic showing has closed, the video coin offer follows.

#include <array>
#include <cstdint>
#include <vector>

#include "app/CachedDialog.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine
class SignInDlg;
class ToggleImage;
class UIButton;

/// One day tile of the ladder.
class SignInItem : public engine::Component {
 public:
  // Widgets (assigned by the layout).
  engine::Handle<engine::Text> lblReward;  ///< the tile's coins
  engine::Handle<engine::Text> lblDay;     ///< "Day N"; its look marks today's tile
  engine::Handle<engine::UiImage> icoRewarded;
  /// The tile's highlight for today (may be absent), and the day-7 tile's second one.
  engine::Handle<ToggleImage> toggle, toggle7;

  SignInDlg* dlg = nullptr;
  /// 0..6 (day 1 to day 7).
  int index = 0;

  /// At the dialog's creation: the tile's coins and day number, the mark hidden.
  void Init(SignInDlg* owner, int tileIndex);
  /// The highlight, the day label's look and the claimed mark for the dialog's step.
  void UpdateItem();

 private:
  void ShowDay();
};

class SignInDlg : public CachedDialog<SignInDlg> {
 public:
  /// The look of a day label (the layout's two fonts).
  struct Font {
    engine::Color color = engine::Color::White();
    bool bold = false;
    bool outline = false;
  };

  /// Coins of day 1 to day 7.
  static constexpr std::array<int, 7> DataReward = {10, 100, 120, 150, 170, 190, 500};
  /// A claim within this many milliseconds of the last one continues the ladder.
  static constexpr int64_t kConDayMillis = 172'800'000;
  /// The coin unit of the claim's collect flight.
  static constexpr int kCoinUnit = 5;
  /// Seconds between the claim and the collect dialog.
  static constexpr float kCollectDelay = 0.3f;
  /// The dialog was opened automatically; when it has closed the video coin dialog follows.
  static inline bool isAutoJump = false;

  /// The seven tiles in day order (assigned by the layout).
  std::vector<engine::Handle<SignInItem>> days;
  engine::Handle<UIButton> btnReward;
  /// Claims double by video; its icon greys with it.
  engine::Handle<UIButton> btnRewardMul2;
  engine::Handle<engine::UiImage> btnRewardMul2Icon;
  /// The day label of today's tile, and of the others.
  Font fY, fN;
  /// The ladder step shown as today's (0 = day 1).
  int currIndex = 0;
  /// A claim is due today.
  bool canReward = false;

  /// Opens the dialog (made on first use).
  static void ShowDlg();
  /// A claim is due: today's local date differs from the day of the last claim, and the
  /// clock has not gone back before that claim (a device clock set back is no new day).
  static bool CanReward();
  /// The last claim lies less than 48 hours back (or ahead, after a clock change) and
  /// was made on another local day: today continues the ladder.
  static bool IsConDay();

  /// Made: every tile learns its dialog and index.
  void OnCreate(Activity* context) override;
  /// Works out today's step and whether it can be claimed, and shows both.
  void OnShown() override;
  /// Once gone: the home's hint mark follows the claim state, and an automatic showing
  /// hands over to the video coin dialog.
  void OnAnimExit(int complete) override;

  /// Claims today's coins.
  void OnBtnReward();
  /// Claims twice today's coins for a rewarded video.
  void OnBtnRewardMul2();

 private:
  /// Stores the claim, locks the buttons, starts the collect flight and closes.
  void Claim(bool doubled);
  /// Both buttons take the claim state, and their pictures its colour or grey.
  void SyncButtons();
  void UpdateItems();
};
