#include "meta/GameReviveDlg.h"

#include "bridge/KestrelBridge.h"
#include "match/SnakeGame.h"
#include "player/AnaLog.h"

void GameReviveDlg::ShowDlg() {
  isLogConfirm = false;
  showing_ = true;
}

void GameReviveDlg::OnBtnFree() {
  KestrelBridge::AdvertRewardShow(
      "Revive", "Revive", [] { OnReviveOk(); }, [] { OnReviveSkip(); });
  if (!isLogConfirm) {
    isLogConfirm = true;
    AnaLog::GameReviveConfirm("V");
  }
}

void GameReviveDlg::OnReviveSkip() {
  if (!showing_) return;  // one outcome per showing: a late close after a reward does nothing
  showing_ = false;
  if (SnakeGame::Ins()) SnakeGame::Ins()->GameOver(0.1f, false);
  AnaLog::GameReviveSkip();
}

void GameReviveDlg::OnReviveOk() {
  if (!showing_) return;
  if (SnakeGame::Ins()) SnakeGame::Ins()->OnReviveOk();
  showing_ = false;
}
