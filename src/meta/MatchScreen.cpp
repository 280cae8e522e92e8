/*
 * Keeps the current match screen reachable and routes the back key and the closing of dialogs.
 */
#include "meta/MatchScreen.h"

#include "app/UIDialog.h"
#include "engine/core/SceneObject.h"
#include "match/SnakeGame.h"

void MatchScreen::OnDestroy() {
  Activity::OnDestroy();
  // A newer screen may already have registered itself; it must stay.
  if (ins_ == this) ins_ = nullptr;
}

void MatchScreen::OnBackPressed(bool) {
  SnakeGame* game = SnakeGame::Ins();
  if (game && game->status == GameStatus::Playing) game->OnBtnBack();
}

void MatchScreen::DismissAll() {
  engine::SceneObject* layer = DlgMgr.get();
  // Backwards, so a dialog leaving the layer doesn't shift those still to visit.
  for (int i = layer ? layer->childCount() - 1 : -1; i >= 0; --i)
    if (UIDialog* dlg = layer->GetChild(i)->GetComponent<UIDialog>(); dlg && dlg->IsShowing()) dlg->Dismiss();
}
