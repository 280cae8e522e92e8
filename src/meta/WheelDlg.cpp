/*
 * Runs the coin wheel from draw to payout. A press on either spin button ends in TapStop, which
 * picks the slice first, counts the spin and queues a turn whose target angle is worked out from
 * that slice. The callback at the end of the turn pays out, restarts the idle turn and chooses the
 * buttons again. InPlay is true from the draw to the payout and blocks both closing and a second
 * spin. Turns carry the wheel as their id, so one Kill clears whatever is running before the next
 * begins.
 */
#include "meta/WheelDlg.h"

#include <cmath>
#include <string>

#include "app/ExtSys.h"
#include "app/GameApp.h"
#include "app/UIButton.h"
#include "bridge/KestrelBridge.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/ResSnake.h"
#include "meta/CollectDlg.h"
#include "meta/SnakeAct.h"
#include "meta/UIHome.h"
#include "player/Preference.h"
#include "player/StorageSnake.h"

namespace {

/// An angle as Euler angles read it: 0 to 360.
float Euler(float degrees) {
  // fmod keeps the sign of its first argument, so -20 stays -20 here and becomes 340 below.
  const float a = std::fmod(degrees, 360.f);
  return a < 0 ? a + 360.f : a;
}

UIHome* Home() { return SnakeAct::Ins ? SnakeAct::Ins->home : nullptr; }

// A scene object is switched directly, a component through the object it sits on. An unassigned or
// dead handle is skipped.
template <class T>
void SetShown(const engine::Handle<T>& h, bool on) {
  if (T* c = h.get()) {
    if constexpr (std::is_same_v<T, engine::SceneObject>)
      c->SetActive(on);
    else
      c->gameObject()->SetActive(on);
  }
}

}  // namespace

void WheelDlg::ShowDlg() {
  if (!ResSnake::Ins()) {
    engine::Log::Error("WheelDlg: no resources to make the dialog from");
    return;
  }
  Open(ResSnake::Ins()->layWheel, SnakeAct::Ins);
}

int WheelDlg::GetIndex(int r) {
  struct Band {
    int last;  ///< the band's highest draw
    int slice;
  };
  // The bounds are inclusive and ascending, so the first band that reaches r wins: 54 gives slice
  // 4, 55 gives slice 2. The order must stay ascending, and a band's width is its share of the 100
  // draws.
  static constexpr Band kBands[] = {{1, 0}, {29, 6}, {54, 4}, {74, 2}, {84, 7}, {89, 3}, {94, 1}, {99, 5}};
  for (const Band& b : kBands)
    if (r <= b.last) return b.slice;
  // Reached only by a draw above 99, which counts as the last band, slice 5.
  return kBands[std::size(kBands) - 1].slice;
}

int WheelDlg::GetIndex() { return GetIndex(CommUtil::Random(100, 0)); }

void WheelDlg::OnCreate(Activity* context) {
  UIDialog::OnCreate(context);
  for (size_t i = 0; i < rewards.size(); ++i)
    if (engine::SceneObject* slice = rewards[i].get())
      if (auto* label = slice->GetComponent<UIAtlas>()) label->SetText(std::to_string(RewardNum[i]));
}

void WheelDlg::OnShown() {
  InPlay = false;
  SetShown(btnCoin, false);
  // The dialog is reused between showings, so a turn left from an earlier one would run alongside
  // the new idle turn.
  if (engine::SceneObject* wheel = node.get()) engine::Tweens::Kill(wheel);
  IdleTurn();
  ShowBtn();
}

void WheelDlg::Update() {
  UIAtlas* counter = btnCoin.get();
  if (!counter || !counter->gameObject()->activeSelf()) return;
  if (UIHome* home = Home(); home && home->lblCoin) counter->SetText(home->lblCoin->text());
}

void WheelDlg::IdleTurn() {
  engine::SceneObject* wheel = node.get();
  if (!wheel || Preference::ReducedMotion()) return;  // no idle turning with reduced motion
  // Incremental loops each carry on from where the last one ended: 0, -20, -40 and so on. A full
  // circle takes 18 loops, 13.5 seconds.
  engine::Tweens::Rotate(wheel, wheel->transform().localRotation + RotateVector, kIdleSeconds)
      ->SetEase(engine::Ease::Linear)
      ->SetLoops(-1, engine::LoopType::Incremental)
      ->SetId(wheel);
}

void WheelDlg::ShowBtn() {
  // The day's limit comes first, so a remaining free spin is not offered once it is reached.
  if (StorageSnake::GetWheelTap() >= UIHome::kWheelSpinsPerDay) {
    if (UIHome* home = Home()) SetShown(home->btnWheel, false);
    HideSpinButtons();
    SetShown(lblTomorrow, true);
    return;
  }
  SetShown(lblTomorrow, false);
  const bool free =
      StorageSnake::GetInt(StorageSnake::kSnakeWheelNum, StorageSnake::kSnakeWheelNumDefault) > 0;
  SetShown(btnFree, free);
  SetShown(btnVideo, !free);
}

void WheelDlg::HideSpinButtons() {
  SetShown(btnFree, false);
  SetShown(btnVideo, false);
}

bool WheelDlg::CanSpin() const { return !InPlay && StorageSnake::GetWheelTap() < UIHome::kWheelSpinsPerDay; }

void WheelDlg::OnBtnFree() {
  // A refused press takes no free spin; it only brings the buttons up to date.
  if (!CanSpin()) return ShowBtn();
  StorageSnake::PutInt(
      StorageSnake::kSnakeWheelNum,
      StorageSnake::GetInt(StorageSnake::kSnakeWheelNum, StorageSnake::kSnakeWheelNumDefault) - 1);
  HideSpinButtons();
  TapStop();
  KestrelBridge::AnalysisLog("ZWheelBtnFree");
}

void WheelDlg::OnBtnVideo() {
  if (!CanSpin()) return ShowBtn();
  engine::Handle<WheelDlg> self(this);
  // The buttons stay up until the reward arrives, so a video that brings none leaves the player
  // able to try again.
  KestrelBridge::AdvertRewardShow("Wheel", "Wheel", [self] {
    if (WheelDlg* d = self.get()) {
      d->HideSpinButtons();
      d->TapStop();
    }
  });
  KestrelBridge::AnalysisLog("ZWheelBtnVideo");
}

void WheelDlg::OnBtnClose() {
  // Only the dismissal depends on InPlay; the event is sent even when a running spin keeps the
  // dialog open.
  if (!InPlay) Dismiss();
  KestrelBridge::AnalysisLog("ZWheelBtnClose");
}

bool WheelDlg::OnBackPressed() {
  OnBtnClose();
  return true;
}

void WheelDlg::TapStop() {
  engine::SceneObject* wheel = node.get();
  // Asked again because a video's reward comes later than the press that passed the first check.
  if (!wheel || !CanSpin()) return ShowBtn();
  const int index = GetIndex();
  StorageSnake::SetWheelTap();
  InPlay = true;
  // The idle turn must stop before the angles are read, or it would go on changing the rotation
  // the spin sets.
  engine::Tweens::Kill(wheel);
  engine::SceneObject* slice = rewards[size_t(index)].get();
  const float n = Euler(wheel->transform().rotation());
  // The slice's angle already includes the wheel's, so a - n is its fixed place on the wheel. With
  // n = 350 and a slice at 45, a is 35 and b is 315, where 315 + 45 makes a whole turn. Without a
  // slice a equals n and b is 0.
  const float a = slice ? Euler(slice->transform().rotation()) : n;
  // At a wheel angle of b (less whole turns) the drawn slice stands at 0, under the pointer.
  const float b = std::fmod(360.f - a + n, 360.f);
  // The turns start from the wheel's angle as Euler angles read it.
  wheel->transform().localRotation = n;
  engine::Handle<WheelDlg> self(this);
  engine::Sequence* spin = engine::Tweens::NewSequence();
  // b is below 360, so b - 360 is negative and lies below any start from 0 up: the wheel never
  // turns backwards to reach it. From 350 to b = 315 it runs to -45, then one more full turn to
  // -405.
  spin->Append(engine::Tweens::Rotate(wheel, b - 360, kTurn1)->SetEase(engine::Ease::Linear));
  spin->Append(engine::Tweens::Rotate(wheel, b - 720, kTurn2));
  spin->AppendInterval(kPause);
  spin->AppendCallback([self, index] {
    WheelDlg* d = self.get();
    if (!d) return;
    d->RewardGift(index);
    // The spin has the wheel as its id too, so this Kill has to precede IdleTurn; the other way
    // round it would end the new idle turn.
    if (engine::SceneObject* w = d->node.get()) engine::Tweens::Kill(w);
    d->IdleTurn();
    d->ShowBtn();
  });
  spin->SetId(wheel);
}

void WheelDlg::RewardGift(int index) {
  // Cleared before anything else, so the ShowBtn that follows offers a spin CanSpin will accept.
  InPlay = false;
  engine::Vec3 from{0, 0, 0};
  if (engine::SceneObject* slice = rewards[size_t(index)].get())
    if (auto* rt = slice->GetComponent<engine::RectTransform>())
      from = {rt->canvasPosition().x, rt->canvasPosition().y, 0};
  UIHome* home = Home();
  CollectDlg::ShowDlg(RewardNum[size_t(index)], from, home ? home->lblCoin.get() : nullptr, kCoinUnit);
  GameApp* app = GameApp::Instance();
  if (!app) return;
  engine::Handle<WheelDlg> self(this);
  // Both delayed steps look everything up again when they run, since the dialog or the home screen
  // may be gone by then.
  app->PostDelayed(kCoinShow, [self] {
    WheelDlg* d = self.get();
    UIAtlas* counter = d ? d->btnCoin.get() : nullptr;
    UIHome* h = Home();
    if (!counter) return;
    // Over the home's coin figure, which the dialog's dim covers.
    auto* rt = counter->gameObject()->GetComponent<engine::RectTransform>();
    engine::SceneObject* box = h && h->lblCoin ? h->lblCoin->gameObject()->parent() : nullptr;
    auto* boxRt = box ? box->GetComponent<engine::RectTransform>() : nullptr;
    auto* parentRt = rt && rt->gameObject()->parent()
                         ? rt->gameObject()->parent()->GetComponent<engine::RectTransform>()
                         : nullptr;
    engine::Vec2 local;
    // The home's coin box and the counter have different parents, so the box's centre goes through
    // screen coordinates into the counter's parent. If any piece is missing, the counter still
    // shows, where it last stood.
    if (boxRt && parentRt && parentRt->ScreenPointToLocal(boxRt->ScreenCenter(), &local))
      rt->SetAnchoredPosition(local);
    counter->gameObject()->SetActive(true);
  });
  app->PostDelayed(kCoinHide, [self] {
    if (WheelDlg* d = self.get()) SetShown(d->btnCoin, false);
  });
}
