/*
 * Shows the reached level over a turning light and, on confirming, may pass the best score on to
 * sharing.
 */
#include "meta/LevelUpDlg.h"

#include <string>

#include "app/ExtendUI.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "match/ResSnake.h"
#include "meta/GameOverDlg.h"
#include "meta/SnakeAct.h"
#include "player/StorageSnake.h"

void LevelUpDlg::ShowDlg(int lvl) {
  if (!ResSnake::Ins()) return;
  Open(ResSnake::Ins()->layLvlUp, SnakeAct::Ins, [lvl](LevelUpDlg& d) { d.lvl = lvl; });
}

void LevelUpDlg::OnShown() {
  if (lblLvl) lblLvl->SetText(std::to_string(lvl));
  ExtendUI::TurnLight(flash.get());
  if (tgShare && GameOverDlg::ShareHidden()) tgShare->gameObject()->SetActive(false);
}

void LevelUpDlg::OnBtnSure() {
  const engine::Toggle* share = tgShare.get();
  // Read before Dismiss, while the dialog is still up: a box that is on but hidden must not share.
  const bool doShare = share && share->gameObject()->activeInHierarchy() && share->isOn();
  Dismiss();
  if (doShare) SnakeAct::AppShare("LvlUp", StorageSnake::GetMaxScore(0));
}

void LevelUpDlg::Dismiss() {
  UIDialog::Dismiss();
  // Ends the tween on the light, so it doesn't run on behind a closed dialog; OnShown starts it
  // anew.
  engine::Tweens::Kill(flash.get());
}
