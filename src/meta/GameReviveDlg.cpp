#include "meta/GameReviveDlg.h"

#include "bridge/KestrelBridge.h"
#include "match/ResSnake.h"
#include "match/SnakeGame.h"
#include "meta/MatchScreen.h"
#include "player/AnaLog.h"

void GameReviveDlg::ShowDlg() {
  Open(ResSnake::Ins()->layRevive, MatchScreen::Ins(), [](GameReviveDlg& d) { d.isLogConfirm = false; });
}

void GameReviveDlg::OnBtnFree() {
  engine::Handle<GameReviveDlg> self(this);
  KestrelBridge::AdvertRewardShow(
      "Revive", "Revive",
      [self] {
        if (GameReviveDlg* d = self.get()) d->OnReviveOk();
      },
      [self] {
        if (GameReviveDlg* d = self.get()) d->OnReviveSkip();
      });
  if (!isLogConfirm) {
    isLogConfirm = true;
    AnaLog::GameReviveConfirm("V");
  }
}

void GameReviveDlg::OnReviveSkip() {
  if (!IsShowing()) return;  // one outcome per showing: a late close after a reward does nothing
  Dismiss();
  if (SnakeGame::Ins()) SnakeGame::Ins()->GameOver(0.1f, false);
  AnaLog::GameReviveSkip();
}

void GameReviveDlg::OnReviveOk() {
  if (!IsShowing()) return;
  if (SnakeGame::Ins()) SnakeGame::Ins()->OnReviveOk();
  Dismiss();
}
