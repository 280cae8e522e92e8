/*
 * Opens the cached victory banner over the match screen and dismisses it on request.
 */
#include "meta/VictoryDlg.h"

#include "match/ResSnake.h"
#include "meta/MatchScreen.h"

void VictoryDlg::ShowDlg() { Open(ResSnake::Ins()->layVictory, MatchScreen::Ins()); }

void VictoryDlg::HideDlg() {
  if (Showing()) Current()->Dismiss();
}
