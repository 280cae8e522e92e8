#include "meta/GameOverDlg.h"

#include <string>

#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "match/ResSnake.h"
#include "match/SnakeData.h"
#include "meta/MatchScreen.h"

using engine::Localization;

void GameOverDlg::ShowDlg(bool isNum1) {
  Open(ResSnake::Ins()->layGameOver, MatchScreen::Ins(), [isNum1](GameOverDlg& d) { d.isNum1 = isNum1; });
}

void GameOverDlg::OnShown() {
  engine::Text* text = result.get();
  if (!text) return;
  const SnakeData& d = SnakeData::Ins();
  text->SetText(Localization::Translate("WordScore") + ": " + std::to_string(d.score) + "\n" +
                Localization::Translate("WordLength") + ": " + std::to_string(d.weight) + "\n" +
                Localization::Translate("WordKills") + ": " + std::to_string(d.kills));
}

void GameOverDlg::OnBtnRePlay() {
  Dismiss();
  if (MatchScreen* screen = MatchScreen::Ins()) screen->ReplayFromGame();
}

void GameOverDlg::OnBtnClose() {
  Dismiss();
  if (MatchScreen* screen = MatchScreen::Ins()) screen->BackHomeFromGame();
}

bool GameOverDlg::OnBackPressed() {
  OnBtnClose();
  return true;
}
