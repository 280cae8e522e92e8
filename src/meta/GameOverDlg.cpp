#include "meta/GameOverDlg.h"

void GameOverDlg::ShowDlg(bool isNum1) {
  isNum1_ = isNum1;
  showing_ = true;
}
