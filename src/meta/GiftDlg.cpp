/*
 * Runs a pick-one-of-three chest game. OnShown deals the amounts, GiftItem::OnClick opens one
 * chest and locks the others, and OnBtnReward opens what is left after a rewarded video; both send
 * their coins through FlyCoin, which waits and then starts CollectDlg. OnShown raises
 * SnakeGame::IsGiftShow and Dismiss lowers it, so closing has to go through Dismiss. Delayed steps
 * reach the dialog and its chests through handles and do nothing once the dialog is gone.
 */
#include "meta/GiftDlg.h"

#include <iterator>

#include "app/CoinEnglish.h"
#include "app/ExtSys.h"
#include "app/ExtendScene.h"
#include "app/GameApp.h"
#include "app/UIButton.h"
#include "bridge/KestrelBridge.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "match/ResSnake.h"
#include "match/SnakeGame.h"
#include "meta/ChestDlg.h"
#include "meta/CollectDlg.h"
#include "meta/GameOverDlg.h"
#include "meta/SnakeAct.h"
#include "meta/UIHome.h"
#include "player/OwnInfo.h"
#include "player/StorageSnake.h"

namespace {

/// Seconds of each half of a picked chest's flip.
constexpr float kFlipHalf = 0.15f;

// Both overloads accept null, so callers can pass the result of a handle's get() unchecked.
void SetShown(engine::Component* c, bool on) {
  if (c) ExtendScene::SetVisible(c, on);
}
void SetShown(engine::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

void GiftItem::Init(GiftDlg* owner, int amount) {
  dlg = owner;
  coin = amount;
  isSelected = false;
  isOpen = false;
  if (lblCoin) lblCoin->SetText(std::to_string(amount));
  // A flip stopped halfway leaves the chest at x scale 0, edge-on, so a new deal starts from full
  // size.
  if (engine::UiImage* c = chest.get()) c->transform().localScale = {1, 1, 1};
  Valid();
}

// Works out the whole look from isSelected and isOpen, so the flags are changed first and this is
// called after. The two flags differ for chests opened by the video: open but not selected, they
// show their coins in white with no light behind.
void GiftItem::Valid() {
  if (engine::UiImage* f = flash.get()) {
    f->SetEnabled(isSelected);
    if (isSelected)
      ChestDlg::TurnLight(f, ChestDlg::kTurnClosed);
    else
      engine::Tweens::Kill(f);
  }
  SetShown(bg.get(), isSelected);
  SetShown(lblCoin.get(), isOpen);
  SetShown(icoCoin.get(), isOpen);
  if (lblCoin) lblCoin->color = isSelected ? ylc : engine::Color::White();
  if (engine::UiImage* c = chest.get(); c && dlg) c->sprite = isOpen ? dlg->spChestY : dlg->spChestN;
  if (engine::Button* b = button.get()) b->SetInteractable(!isOpen);
}

void GiftItem::OnClick() {
  if (isOpen || !dlg) return;
  // The flags change at once while the look waits for Valid in the middle of the flip, so a second
  // tap already stops at the check above.
  isSelected = isOpen = true;
  StorageSnake::ClearKeys();
  SetShown(dlg->lblTip.get(), false);
  // The chest turns edge-on, shows its open face, and turns back; then the coins fly.
  engine::UiImage* c = chest.get();
  if (c) {
    engine::SceneObject* obj = c->gameObject();
    engine::Tweens::Kill(obj);
    engine::Handle<GiftItem> self(this);
    engine::Sequence* flip = engine::Tweens::NewSequence();
    // Valid swaps the picture at x scale 0, where the change cannot be seen. The two halves take 2
    // * 0.15 = 0.3 s and FlyCoin waits another 0.3 s, so the coins leave about 0.6 s after the
    // tap.
    flip->Append(engine::Tweens::Scale(obj, {0, 1, 1}, kFlipHalf))
        ->AppendCallback([self] {
          if (GiftItem* it = self.get()) it->Valid();
        })
        ->Append(engine::Tweens::Scale(obj, {1, 1, 1}, kFlipHalf))
        ->AppendCallback([self] {
          if (GiftItem* it = self.get(); it && it->dlg) it->dlg->FlyCoin(it, it->coin);
        });
    // The id lets the Kill above find this flip if another one is started on the same object.
    flip->SetId(obj);
  }
  // Locked at once, the picked one and the other two: a second tap during the flip takes
  // nothing.
  for (auto& h : dlg->chests)
    if (GiftItem* it = h.get(); it && it->button) it->button->SetInteractable(false);
  // With no chest picture there is no flip to call FlyCoin at its end, so it is called directly.
  if (!c) dlg->FlyCoin(this, coin);
}

void GiftDlg::ShowDlg(GameOverDlg* winDlg) {
  if (!ResSnake::Ins()) {
    engine::Log::Error("GiftDlg: no resources to make the dialog from");
    return;
  }
  Open(ResSnake::Ins()->layGift, SnakeAct::Ins, [&](GiftDlg& d) { d._winDlg.Reset(winDlg); });
}

void GiftDlg::OnShown() {
  SnakeGame::IsGiftShow = true;
  IsReward = false;
  SetShown(btnReward.get(), false);
  SetShown(btnClose.get(), false);
  SetShown(lblTip.get(), true);
  if (UIButton* b = lblCoin.get()) b->SetText(CoinEnglish::Ins().GetBankCoin(StorageSnake::GetCoin()));
  std::vector<int> pool(std::begin(kAmounts), std::end(kAmounts));
  for (auto& h : chests) {
    GiftItem* it = h.get();
    if (!it || pool.empty()) continue;
    // Each amount drawn leaves the pool, so none is dealt twice: drawing 100 first leaves 50 and
    // 200 for the other two chests.
    const int at = ExtSysList::RandomIndex(pool);
    it->Init(this, pool[size_t(at)]);
    pool.erase(pool.begin() + at);
  }
}

void GiftDlg::FlyCoin(GiftItem* item, int delta) {
  SetShown(btnClose.get(), true);
  engine::Handle<GiftDlg> self(this);
  engine::Handle<GiftItem> from(item);
  GameApp* app = GameApp::Instance();
  if (!app) return;
  app->PostDelayed(kFlyDelay, [self, from, delta] {
    GiftDlg* d = self.get();
    if (!d) return;
    const GiftItem* it = from.get();
    const engine::Vec3 start = it && it->lblCoin ? it->lblCoin->transform().position() : engine::Vec3{};
    engine::Text* target = d->lblCoin ? d->lblCoin->label.get() : nullptr;
    CollectDlg::ShowDlg(delta, start, target, kCoinUnit);
    // IsReward is read when the delay ends, not when FlyCoin is called. OnBtnReward sets it just
    // after its call, which is early enough to keep the button hidden.
    if (!d->IsReward) SetShown(d->btnReward.get(), true);
  });
}

void GiftDlg::OnBtnReward() {
  engine::Handle<GiftDlg> self(this);
  KestrelBridge::AdvertRewardShow(
      "Gift", "PickAll",
      [self] {
        GiftDlg* d = self.get();
        // A reward reported twice, or after the dialog has closed, opens nothing and pays nothing.
        if (!d || !d->IsShowing() || d->IsReward) return;
        SetShown(d->btnReward.get(), false);
        int sum = 0;
        for (auto& h : d->chests) {
          GiftItem* it = h.get();
          if (!it || it->isOpen) continue;
          it->isOpen = true;
          it->Valid();
          // Chests already open are left out of the sum: if the player picked 100, this adds 50 +
          // 200 = 250.
          sum += it->coin;
        }
        // The sum flies as one batch from the second chest, even when that is the one the player
        // picked.
        GiftItem* middle = d->chests.size() > 1 ? d->chests[1].get() : nullptr;
        d->FlyCoin(middle, sum);
        d->IsReward = true;
        if (GameApp* app = GameApp::Instance())
          app->PostDelayed(kCloseDelay, [self] {
            if (GiftDlg* g = self.get(); g && g->IsShowing()) g->Dismiss();
          });
      },
      [self] {
        // Closed without the reward: the dialog goes. After a reward it stays while the
        // coins fly and closes by itself.
        if (GiftDlg* d = self.get(); d && d->IsShowing() && !d->IsReward) d->Dismiss();
      });
}

void GiftDlg::Dismiss() {
  UIDialog::Dismiss();
  SnakeGame::IsGiftShow = false;
  // The home is refreshed only while it is visible, since the dialog can also close over a match.
  if (SnakeAct::Ins && SnakeAct::Ins->home && SnakeAct::Ins->home->gameObject()->activeInHierarchy())
    SnakeAct::Ins->home->InfoUpdate();
}
