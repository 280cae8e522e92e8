/*
 * Runs the chest dialog from the closed state through opening, an optional second payout and
 * closing. The flag isOpenOk carries the state: ShowOpened sets it together with the widgets,
 * OnBtnOpen pays only while it is false, the video's callback pays only while it is true, and
 * Dismiss clears it and tells the chest button. Both payouts go through CollectDlg towards the
 * home screen's coin label.
 */
#include "meta/ChestDlg.h"

#include <string>

#include "app/ExtendScene.h"
#include "app/GameApp.h"
#include "app/UIButton.h"
#include "bridge/KestrelBridge.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "match/ResSnake.h"
#include "meta/CollectDlg.h"
#include "meta/OnlineChest.h"
#include "meta/SnakeAct.h"
#include "meta/UIHome.h"
#include "player/AnaLog.h"
#include "player/Preference.h"

namespace {

/// Coins fly to the home screen's balance in pieces of this many.
constexpr int kCoinUnit = 10;

void SetShown(engine::Component* c, bool on) {
  if (c) ExtendScene::SetVisible(c, on);
}
void SetShown(engine::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

/// Pays `coins` through the collect dialog, flying from `from` to the home balance.
void PayCoins(int coins, const engine::Component* from) {
  // With no home screen the target is null; the coins are still handed to CollectDlg, only without
  // a label to fly to.
  engine::Text* target = SnakeAct::Ins && SnakeAct::Ins->home ? SnakeAct::Ins->home->lblCoin.get() : nullptr;
  const engine::Vec3 start = from ? from->transform().position() : engine::Vec3{};
  CollectDlg::ShowDlg(coins, start, target, kCoinUnit);
}

}  // namespace

void ChestDlg::ShowDlg(OnlineChest* online) {
  if (!ResSnake::Ins()) {
    engine::Log::Error("ChestDlg: no resources to make the dialog from");
    return;
  }
  Open(ResSnake::Ins()->layChest, SnakeAct::Ins, [&](ChestDlg& d) { d.online.Reset(online); });
}

void ChestDlg::TurnLight(engine::UiImage* light, float secondsPerLoop) {
  if (!light) return;
  // The tween below carries the light as its id, which is how it is found here. Without this,
  // opening the chest would add the fast turn on top of the slow one.
  engine::Tweens::Kill(light);
  if (Preference::ReducedMotion()) return;  // the light stands still
  engine::SceneObject* obj = light->gameObject();
  // Each loop adds the same 180 degrees, so a closed chest's light turns about 25 degrees a second
  // (180 / 7.25) and an open one's 144 (180 / 1.25).
  engine::Tweens::Rotate(obj, obj->transform().localRotation + RotateVector, secondsPerLoop)
      ->SetEase(engine::Ease::Linear)
      ->SetLoops(-1, engine::LoopType::Incremental)
      ->SetId(light);
}

// Each showing starts from the closed chest, whatever state the last one left in the widgets.
void ChestDlg::OnShown() { ShowOpened(false); }

void ChestDlg::ShowOpened(bool isOpened) {
  isOpenOk = isOpened;
  SetShown(lblTop.get(), isOpened);
  SetShown(lblBottom.get(), isOpened);
  SetShown(btnMul2.get(), isOpened);
  SetShown(btnSkip.get(), isOpened);
  SetShown(btnOpen.get(), !isOpened);
  SetShown(lblOpen.get(), !isOpened);
  if (lblTop)
    lblTop->SetText(GameApp::GetLangText(engine::Localization::Translate("OnlineTipTop"),
                                         std::to_string(OnlineChest::GetDataReward())));
  if (ToggleImage* c = chest.get()) c->SetOpen(isOpened);
  TurnLight(flash.get(), isOpened ? kTurnOpen : kTurnClosed);
}

void ChestDlg::OnBtnOpen() {
  // A second tap finds the flag set by ShowOpened and pays nothing.
  if (isOpenOk) return;
  ShowOpened(true);
  PayCoins(OnlineChest::GetDataReward(), chest.get());
  AnaLog::OnlineChestOpen();
}

void ChestDlg::OnBtnMul2() {
  AnaLog::OnlineChestMul2();
  engine::Handle<ChestDlg> self(this);
  KestrelBridge::AdvertRewardShow("OnlineChest", "Mul2", [self] {
    ChestDlg* d = self.get();
    // Once per opened chest: a reward that arrives after the dialog closed pays nothing.
    if (!d || !d->isOpenOk) return;
    PayCoins(OnlineChest::GetDataReward(), d->chest.get());
    // Closing clears isOpenOk, so a repeated callback for the same chest stops at the check above.
    d->Dismiss();
  });
}

void ChestDlg::OnBtnSkip() { Dismiss(); }

void ChestDlg::Dismiss() {
  UIDialog::Dismiss();
  if (!isOpenOk) return;
  // Cleared before the call, so dismissing again does not move the chain on a second time.
  isOpenOk = false;
  if (OnlineChest* o = online.get()) o->OnRewardDismiss();
}
