/*
 * Offers coins for a rewarded video. Opening records the screen in `scene`, and the watch button
 * hands two callbacks to the bridge. A finished video dismisses the dialog and starts the coin
 * flight; a closed one only dismisses it.
 */
#include "meta/VideoCoinDlg.h"

#include <string>

#include "app/GameApp.h"
#include "bridge/KestrelBridge.h"
#include "engine/core/Log.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "match/ResSnake.h"
#include "meta/CollectDlg.h"
#include "meta/SnakeAct.h"
#include "meta/UIHome.h"
#include "meta/UITheme.h"

void VideoCoinDlg::ShowDlg(int scene) {
  const ResSnake* res = ResSnake::Ins();
  if (!res || res->layVideoCoin.empty()) {
    engine::Log::Error("VideoCoinDlg: no layout to make the dialog from");
    return;
  }
  Open(res->layVideoCoin, SnakeAct::Ins, [scene](VideoCoinDlg& d) { d.scene = scene; });
}

void VideoCoinDlg::OnShown() {
  if (engine::Text* t = lblTip.get())
    t->SetText(GameApp::GetLangText(engine::Localization::Translate("TipVideoCoin"), std::to_string(kCoins)));
}

void VideoCoinDlg::OnBtnWatch() {
  // The callbacks may run after the dialog is gone, so they hold a handle and do nothing once it
  // resolves to null.
  engine::Handle<VideoCoinDlg> self(this);
  KestrelBridge::AdvertRewardShow(
      "Home", "VideoCoin",
      [self] {
        if (VideoCoinDlg* d = self.get()) d->OnWatchOk();
      },
      [self] {
        if (VideoCoinDlg* d = self.get()) d->OnWatchClose();
      });
  KestrelBridge::AnalysisLog("ZVideoCoinConfirm");
}

void VideoCoinDlg::OnWatchOk() {
  Dismiss();
  CollectDlg::ShowDlg(kCoins, {0, 0, 0}, Target(), kCoinUnit);
}

void VideoCoinDlg::OnWatchClose() {
  // A watched video closes too, after its reward: the dialog is already on its way out.
  if (IsShowing()) Dismiss();
}

// The theme's label is taken only when `scene` is not 0 and both that screen and its label exist.
// Otherwise the home's label serves, and the result is null when there is no home either.
engine::Text* VideoCoinDlg::Target() const {
  SnakeAct* act = SnakeAct::Ins;
  if (!act) return nullptr;
  if (scene != 0 && act->theme && act->theme->lblCoin) return act->theme->lblCoin.get();
  return act->home ? act->home->lblCoin.get() : nullptr;
}
