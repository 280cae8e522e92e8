/*
 * Runs the daily reward row: OnShown works out from the stored day, time and index which tile is
 * today's and whether it can be claimed. The tiles and buttons are then drawn from currIndex and
 * canReward. Both reward buttons end in Claim, which stores the claim, blocks a second one,
 * schedules the coin collection and closes the dialog. Once the exit finishes, the home screen's
 * sign-in tip is checked and the video coin dialog may follow.
 */
#include "meta/SignInDlg.h"

#include <algorithm>
#include <string>

#include "app/DateUtil.h"
#include "app/GameApp.h"
#include "app/UIButton.h"
#include "bridge/KestrelBridge.h"
#include "engine/core/Log.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "match/ResSnake.h"
#include "meta/CollectDlg.h"
#include "meta/SnakeAct.h"
#include "meta/UIHome.h"
#include "meta/VideoCoinDlg.h"
#include "player/AnaLog.h"
#include "player/StorageSnake.h"

// The tile index also picks the reward, so there must be no more tiles than entries in DataReward.
void SignInItem::Init(SignInDlg* owner, int tileIndex) {
  dlg = owner;
  index = tileIndex;
  if (engine::Text* t = lblReward.get()) t->SetText(std::to_string(SignInDlg::DataReward[size_t(index)]));
  ShowDay();
  if (engine::UiImage* mark = icoRewarded.get()) mark->gameObject()->SetActive(false);
}

void SignInItem::ShowDay() {
  if (engine::Text* t = lblDay.get())
    t->SetText(GameApp::GetLangText(engine::Localization::Translate("WordDay"), std::to_string(index + 1)));
}

void SignInItem::UpdateItem() {
  if (!dlg) return;
  // In the language chosen since the last showing.
  ShowDay();
  engine::UiImage* mark = icoRewarded.get();
  if (mark) mark->gameObject()->SetActive(false);
  const bool today = index == dlg->currIndex;
  if (ToggleImage* t = toggle.get()) {
    t->SetOpen(today);
    if (ToggleImage* t7 = toggle7.get()) t7->SetOpen(today);
    if (engine::Text* day = lblDay.get()) {
      const SignInDlg::Font& f = today ? dlg->fY : dlg->fN;
      day->color = f.color;
      day->bold = f.bold;
      day->outline = f.outline;
    }
  }
  // With currIndex 3 and the reward still open, tiles 0 to 2 are marked; once it is claimed, tile
  // 3 is marked as well.
  const bool claimed = index < dlg->currIndex || (today && !dlg->canReward);
  if (mark) mark->gameObject()->SetActive(claimed);
}

void SignInDlg::ShowDlg() {
  if (!ResSnake::Ins()) {
    engine::Log::Error("SignInDlg: no resources to make the dialog from");
    return;
  }
  Open(ResSnake::Ins()->laySignIn, SnakeAct::Ins);
}

// Needs both a day other than the last claim's and a clock not behind it, so setting the clock
// back opens no reward.
bool SignInDlg::CanReward() {
  return DateUtil::GetCurrDayInt() != StorageSnake::GetSignInDay() &&
         DateUtil::CurrentTimeMillis() >= StorageSnake::GetSignInTime();
}

// Tells whether a new claim continues the run: the last one must be less than kConDayMillis ago
// and on another day.
bool SignInDlg::IsConDay() {
  return DateUtil::CurrentTimeMillis() - StorageSnake::GetSignInTime() < kConDayMillis &&
         DateUtil::GetCurrDayInt() != StorageSnake::GetSignInDay();
}

void SignInDlg::OnCreate(Activity* context) {
  UIDialog::OnCreate(context);
  for (size_t i = 0; i < days.size(); ++i)
    if (SignInItem* tile = days[i].get()) tile->Init(this, int(i));
}

void SignInDlg::OnShown() {
  canReward = CanReward();
  // The stored index is the tile claimed last; the clamp keeps a value out of range from reaching
  // past the rewards.
  currIndex = std::clamp(StorageSnake::GetSignInIndex(), 0, int(DataReward.size()) - 1);
  // After a claim of tile 2, the next day offers tile 3, while a broken run goes back to tile 0.
  // At the end of the row the last tile is offered again. With nothing to claim, the last claimed
  // tile stays current.
  if (canReward) currIndex = IsConDay() ? std::min(currIndex + 1, int(DataReward.size()) - 1) : 0;
  UpdateItems();
  SyncButtons();
}

void SignInDlg::OnAnimExit(int complete) {
  UIDialog::OnAnimExit(complete);
  // The steps below wait for an exit reported with 1; any other value stops here.
  if (complete != 1) return;
  if (SnakeAct::Ins && SnakeAct::Ins->home) SnakeAct::Ins->home->CheckSignInTip();
  if (!isAutoJump) return;
  // Cleared before the next dialog opens, so one request causes one jump.
  isAutoJump = false;
  VideoCoinDlg::ShowDlg(0);
}

void SignInDlg::OnBtnReward() {
  if (!canReward) return;
  Claim(false);
  AnaLog::SignInConfirm();
}

void SignInDlg::OnBtnRewardMul2() {
  if (!canReward) return;
  engine::Handle<SignInDlg> self(this);
  // canReward is tested again when the video reports back, because the plain button may have
  // claimed the day in the meantime.
  KestrelBridge::AdvertRewardShow("SignIn", "Mul2", [self] {
    // The dialog may have been freed (a match started) while the video played.
    if (SignInDlg* d = self.get(); d && d->canReward) d->Claim(true);
  });
  AnaLog::SignInConfirmMul2();
}

void SignInDlg::Claim(bool doubled) {
  StorageSnake::SetSignInDay(DateUtil::GetCurrDayInt());
  StorageSnake::SetSignInTime(DateUtil::CurrentTimeMillis());
  // Stores the tile just claimed, not the next one; the step forward is made in OnShown.
  StorageSnake::SetSignInIndex(currIndex);
  // Must come before SyncButtons and UpdateItems, which both draw from it.
  canReward = false;
  SyncButtons();
  // A tile worth 50 gives 100 when doubled.
  const int coins = DataReward[size_t(currIndex)] * (doubled ? 2 : 1);
  // The delayed task takes only the amount and looks up the home screen when it runs, since that
  // screen may have gone by then. Without it the collection gets a null label.
  if (GameApp* app = GameApp::Instance())
    app->PostDelayed(kCollectDelay, [coins] {
      UIHome* home = SnakeAct::Ins ? SnakeAct::Ins->home : nullptr;
      CollectDlg::ShowDlg(coins, {0, 0, 0}, home ? home->lblCoin.get() : nullptr, kCoinUnit);
    });
  UpdateItems();
  Dismiss();
}

// Buttons are enabled or disabled even without the resources; only the grey look depends on them.
void SignInDlg::SyncButtons() {
  const ResSnake* res = ResSnake::Ins();
  auto look = [&](engine::UiImage* img, bool on) {
    if (img && res) img->material = on ? res->mSpDefault : res->mSpGray;
  };
  for (UIButton* b : {btnReward.get(), btnRewardMul2.get()}) {
    if (!b) continue;
    b->SetInteractable(canReward);
    look(b->gameObject()->GetComponent<engine::UiImage>(), canReward);
  }
  look(btnRewardMul2Icon.get(), canReward);
}

void SignInDlg::UpdateItems() {
  for (auto& h : days)
    if (SignInItem* tile = h.get()) tile->UpdateItem();
}
