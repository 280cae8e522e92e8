#pragma once
// What the match asks of the dialogs and tasks (MatchUi), answered by the dialog classes.

#include "match/MatchUi.h"

class MatchUiDlgs : public MatchUi {
 public:
  /// The one instance the start-up installs.
  static MatchUiDlgs& Ins();

  void ShowRevive() override;
  void ShowGameOver(bool isNum1) override;
  void ShowVictory() override;
  void HideVictory() override;
  void ShowExitAsk() override;
  void HideExitAsk() override;
  std::shared_ptr<SnakeSkin> SkinOnTrial() const override;
  void TaskOnKillOne(float time, int onceKill) override;
  void TaskOnGameOver(int score) override;
  TaskEntity* TaskRdmActive() override;
};
