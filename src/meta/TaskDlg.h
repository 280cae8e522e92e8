#pragma once
// The daily tasks: seven fixed tasks a day, counted during matches and claimed in the task
// dialog. This class holds the task list and the hooks the match calls, and is the dialog
// that lists the tasks with their progress and claims their coins; each task keeps its
// progress in the store, restarted when the game starts on a new day.

#include <array>
#include <vector>

#include "app/CachedDialog.h"
#include "engine/core/Handle.h"
#include "player/TaskEntity.h"

namespace engine {
struct Sprite;
}
class TaskListItem;

class TaskDlg : public CachedDialog<TaskDlg> {
 public:
  /// The seven tasks in list order (identifiers 1, 2, 3, 4, 7, 5, 6). The kill and score
  /// hooks address them by position, storage and descriptions by identifier.
  static std::vector<TaskEntity> tasks;
  /// The order, as list positions, in which the in-match display picks a task.
  static constexpr std::array<int, 7> RdmActive = {0, 3, 5, 1, 6, 4, 2};

  /// At the start of the game: on the day the records were started, loads every task's
  /// record; on another day stores today as the task day and restarts every record. A bad
  /// record is logged and its task keeps its values.
  static void InitTask();
  /// After each kill by the player's snake: `time` = seconds since the match began,
  /// `onceKill` = the player's kills in this match including this one.
  static void OnKillOne(float time, int onceKill);
  /// At match end with the player's final score.
  static void OnGameOver(int score);
  /// The first task in RdmActive order still in progress, or null when all are finished.
  static TaskEntity* GetRdmActive();

  /// The list rows in task-list order (assigned by the layout); rows beyond the tasks hide.
  std::vector<engine::Handle<TaskListItem>> items;
  /// The claim button's picture while it can be tapped, and while it cannot.
  const engine::Sprite* btnNormalSp = nullptr;
  const engine::Sprite* btnGraySp = nullptr;

  /// Opens the task dialog (made on first use).
  static void ShowDlg();

  /// Made: row i shows task i.
  void OnCreate(Activity* context) override;
  /// Refreshes every row; claimed tasks sink to the bottom of the list.
  void OnShown() override;
  /// Closes, and the home screen's task dot follows what is left to claim.
  void Dismiss() override;
};
