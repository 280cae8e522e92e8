/*
 * Forwards the match's requests to the static functions of the dialog and task classes, so match
 * code needs to know only the MatchUi interface. It keeps no state of its own.
 */
#include "meta/MatchUiDlgs.h"

#include "meta/ExitGameDlg.h"
#include "meta/GameOverDlg.h"
#include "meta/GameReviveDlg.h"
#include "meta/SkinTryDlg.h"
#include "meta/TaskDlg.h"
#include "meta/VictoryDlg.h"

// Built on the first call and kept until the program ends, so the reference stays valid.
MatchUiDlgs& MatchUiDlgs::Ins() {
  static MatchUiDlgs ins;
  return ins;
}

void MatchUiDlgs::ShowRevive() { GameReviveDlg::ShowDlg(); }
void MatchUiDlgs::ShowGameOver(bool isNum1) { GameOverDlg::ShowDlg(isNum1); }
void MatchUiDlgs::ShowVictory() { VictoryDlg::ShowDlg(); }
void MatchUiDlgs::HideVictory() { VictoryDlg::HideDlg(); }
void MatchUiDlgs::ShowExitAsk() { ExitGameDlg::ShowDlg(); }
void MatchUiDlgs::HideExitAsk() { ExitGameDlg::Hide(); }
// The caller shares ownership, so the skin outlives a later change of SkinTryDlg::skin.
std::shared_ptr<SnakeSkin> MatchUiDlgs::SkinOnTrial() const { return SkinTryDlg::skin; }
void MatchUiDlgs::TaskOnKillOne(float time, int onceKill) { TaskDlg::OnKillOne(time, onceKill); }
void MatchUiDlgs::TaskOnGameOver(int score) { TaskDlg::OnGameOver(score); }
TaskEntity* MatchUiDlgs::TaskRdmActive() { return TaskDlg::GetRdmActive(); }
