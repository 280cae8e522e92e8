/*
 * Runs the revive offer for one death. Each showing restarts two tweens, one emptying the ring and
 * one counting whole seconds into OnTimer. The offer ends in OnReviveOk or OnReviveSkip; both
 * return at once unless the dialog is showing and both dismiss it, so the first outcome wins and
 * later callbacks are ignored.
 */
#include "meta/GameReviveDlg.h"

#include <string>

#include "app/Toast.h"
#include "bridge/KestrelBridge.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "match/ResSnake.h"
#include "match/SnakeGame.h"
#include "meta/MatchScreen.h"
#include "player/AnaLog.h"
#include "player/OwnInfo.h"
#include "player/StorageSnake.h"

using namespace engine;

void GameReviveDlg::ShowDlg() {
  Open(ResSnake::Ins()->layRevive, MatchScreen::Ins(), [](GameReviveDlg& d) { d.isLogConfirm = false; });
}

void GameReviveDlg::OnShown() {
  // The delayed call below keeps this number. If the offer is closed and shown again within 2 s,
  // the old call holds 1 while showing_ is 2, and the new skip button stays hidden for its full
  // delay.
  const int shown = ++showing_;
  if (btnSkip) btnSkip->SetActive(false);
  // Coins eaten in this match are stored as they are eaten but the snapshot keeps the
  // balance of the match start: the offer must see them.
  OwnInfo& own = OwnInfo::Ins();
  own.coin = StorageSnake::GetCoin();
  if (btnCoin) btnCoin->SetActive(own.coin >= kCoinCost);
  AutoHide = true;
  timer = kCountdown;
  // Has to come before the tweens below are made: they carry the same ids as those of the last
  // showing and would be killed too.
  KillTimers();
  if (lblTimer) lblTimer->SetText(std::to_string(timer));
  if (UiImage* ring = imgTimer.get()) {
    ring->fillAmount = 1;
    Handle<UiImage> h(ring);
    Tweens::To([h] { return h ? h->fillAmount : 0.f; },
               [h](float v) {
                 if (UiImage* r = h.get()) r->fillAmount = v;
               },
               0.f, float(kCountdown))
        ->SetEase(Ease::Linear)
        ->SetId(ring);
  }
  Handle<GameReviveDlg> self(this);
  Tweens::To([] { return kCountdown; },
             [self](int v) {
               if (GameReviveDlg* d = self.get()) d->OnTimer(v);
             },
             0, float(kCountdown))
      ->SetEase(Ease::Linear)
      ->SetId(this);
  Invoke(kSkipDelay, [this, shown] {
    if (shown == showing_ && IsShowing() && btnSkip) btnSkip->SetActive(true);
  });
}

void GameReviveDlg::OnTimer(int value) {
  // The tween can report the same number on many frames. Ignoring repeats also means that 0 is
  // acted on once.
  if (value == timer) return;
  timer = value;
  if (lblTimer) lblTimer->SetText(std::to_string(timer));
  if (timer == 0 && AutoHide) {
    OnReviveSkip();
    AnaLog::GameReviveClose();
  }
}

void GameReviveDlg::KillTimers() {
  if (imgTimer) Tweens::Kill(imgTimer.get());
  Tweens::Kill(this);
}

void GameReviveDlg::LogConfirm(const char* by) {
  if (isLogConfirm) return;
  isLogConfirm = true;
  AnaLog::GameReviveConfirm(by);
}

void GameReviveDlg::OnBtnCoin() {
  AutoHide = false;
  KillTimers();
  LogConfirm("C");
  OwnInfo& own = OwnInfo::Ins();
  if (own.coin < kCoinCost) {
    ToastUtil::Show(Localization::Translate("ToastCoinLess"));
    return;
  }
  // The charge goes to storage first and its result replaces the snapshot, so both hold the same
  // balance when the match resumes.
  own.coin = StorageSnake::AddCoin(-kCoinCost);
  OnReviveOk();
}

void GameReviveDlg::OnBtnFree() {
  AutoHide = false;
  // The video may end after the dialog is gone, so its callbacks hold a handle and not the bare
  // pointer.
  Handle<GameReviveDlg> self(this);
  KestrelBridge::AdvertRewardShow(
      "Revive", "Revive",
      [self] {
        if (GameReviveDlg* d = self.get()) d->OnReviveOk();
      },
      [self] {
        if (GameReviveDlg* d = self.get()) d->OnReviveSkip();
      });
  LogConfirm("V");
}

void GameReviveDlg::OnReviveSkip() {
  if (!IsShowing()) return;  // one outcome per showing: a late close after a reward does nothing
  KillTimers();
  Dismiss();
  if (SnakeGame::Ins()) SnakeGame::Ins()->GameOver(0.1f, false);
  AnaLog::GameReviveSkip();
}

void GameReviveDlg::OnReviveOk() {
  if (!IsShowing()) return;
  KillTimers();
  if (SnakeGame::Ins()) SnakeGame::Ins()->OnReviveOk();
  Dismiss();
}
