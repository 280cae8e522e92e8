#pragma once
// The one door between the match and the dialogs and tasks above it. The match decides
// when the revive offer, the game over, the victory banner and the exit question show,
// which look is on trial and when the daily tasks count; the dialogs that do it live in
// the meta layer, which implements this interface. The match never includes a dialog.

#include <memory>

class SnakeSkin;
class TaskEntity;

/// Implemented by the meta layer; one instance installed by the start-up for the whole run.
class MatchUi {
 public:
  virtual ~MatchUi() = default;

  /// The installed dialogs; the match may not run without them.
  static MatchUi& Ins() { return *instance_; }
  /// Installs the dialogs (not owned).
  static void Install(MatchUi* ui) { instance_ = ui; }

  // ---- dialogs -------------------------------------------------------------------------
  /// The revive offer after the player's snake first dies (GameReviveDlg.ShowDlg).
  virtual void ShowRevive() = 0;
  /// The end-of-match dialog; `isNum1` when the player finished first (GameOverDlg.ShowDlg).
  virtual void ShowGameOver(bool isNum1) = 0;
  /// The battle victory banner and its dismissal (VictoryDlg.ShowDlg, HideDlg).
  virtual void ShowVictory() = 0;
  virtual void HideVictory() = 0;
  /// The in-match exit question and its closing when the player dies (ExitGameDlg).
  virtual void ShowExitAsk() = 0;
  virtual void HideExitAsk() = 0;
  /// The look on trial for this match, or null (SkinTryDlg.skin).
  virtual std::shared_ptr<SnakeSkin> SkinOnTrial() const = 0;

  // ---- daily tasks ---------------------------------------------------------------------
  /// After each kill by the player's snake (TaskDlg.OnKillOne).
  virtual void TaskOnKillOne(float time, int onceKill) = 0;
  /// At match end with the player's final score (TaskDlg.OnGameOver).
  virtual void TaskOnGameOver(int score) = 0;
  /// The task the in-match panel follows, or null (TaskDlg.GetRdmActive).
  virtual TaskEntity* TaskRdmActive() = 0;

 private:
  static inline MatchUi* instance_ = nullptr;
};
