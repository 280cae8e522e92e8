/*
 * Shows a coin reward for a moment and then credits it. The flag pending_ marks a reward not yet
 * paid: ShowDlg sets it, and the end of the exit animation, a disable, a destroy or the next
 * ShowDlg leads to Credit, which clears it. If the dialog cannot be opened, the coins go straight
 * to UIParticle.
 */
#include "meta/CollectDlg.h"

#include <string>

#include "app/ExtendUI.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "match/ResSnake.h"
#include "meta/SnakeAct.h"
#include "meta/UIParticle.h"
#include "player/OwnInfo.h"
#include "player/SoundMgr.h"
#include "player/StorageSnake.h"

void CollectDlg::ShowDlg(int coinAdd, engine::Vec3 startPos, engine::Text* animLbl, int unit) {
  const ResSnake* res = ResSnake::Ins();
  if (!res || res->layCollect.empty()) {
    UIParticle::OnVideoReward(coinAdd, startPos, animLbl, unit);
    return;
  }
  CollectDlg* d = Open(res->layCollect, SnakeAct::Ins, [&](CollectDlg& dlg) {
    dlg.Credit(true);  // the reward still on show is not lost to this one
    // These overwrite what Credit reads, so they must follow it: with 50 coins pending and 20 new
    // ones, the other order would pay 20 twice and lose the 50.
    dlg.coinAdd = coinAdd;
    dlg.startPos = startPos;
    dlg.animLbl.Reset(animLbl);
    dlg.unit = unit;
    dlg.pending_ = true;
  });
  if (!d) UIParticle::OnVideoReward(coinAdd, startPos, animLbl, unit);
}

void CollectDlg::OnShown() {
  if (engine::Text* l = lblCoin.get()) l->SetText(" +" + std::to_string(coinAdd));
  ExtendUI::TurnLight(flash.get());
  if (const ResSnake* res = ResSnake::Ins()) SoundMgr::SoundPlay(res->sCoinDui, 1, 1);
  // The timer remembers its own number: one started by showing 1 finds 2 in showing_ after a
  // reopening and leaves the new showing alone.
  const int showing = ++showing_;
  Invoke(kShowTime, [this, showing] {
    if (showing == showing_ && IsShowing()) Dismiss();
  });
}

void CollectDlg::Dismiss() {
  UIDialog::Dismiss();
  engine::Tweens::Kill(flash.get());
}

void CollectDlg::OnAnimExit(int complete) {
  if (complete != 1) return UIDialog::OnAnimExit(complete);
  // Hiding disables the dialog, which would credit the coins without their flight.
  const bool pending = pending_;
  pending_ = false;
  UIDialog::OnAnimExit(complete);
  // Put back for Credit below, which would otherwise find nothing to pay.
  pending_ = pending;
  Credit(true);
}

void CollectDlg::OnDisable() { Credit(false); }
void CollectDlg::OnDestroy() { Credit(false); }

void CollectDlg::Credit(bool show) {
  if (!pending_) return;
  pending_ = false;
  if (show)
    UIParticle::OnVideoReward(coinAdd, startPos, animLbl.get(), unit);
  else
    OwnInfo::Ins().coin = StorageSnake::AddCoin(coinAdd);
}
