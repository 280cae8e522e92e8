#include "meta/ExitGameDlg.h"

#include "match/ResSnake.h"
#include "meta/MatchScreen.h"

void ExitGameDlg::ShowDlg() { Open(ResSnake::Ins()->layGameExit, MatchScreen::Ins()); }

void ExitGameDlg::Hide() {
  if (Showing()) Current()->Dismiss();
}

void ExitGameDlg::OnBtnSure() {
  Dismiss();
  if (MatchScreen* screen = MatchScreen::Ins()) screen->BackHomeFromGame();
}
