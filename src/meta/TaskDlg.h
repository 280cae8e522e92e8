#pragma once
// The daily tasks: seven fixed tasks a day, counted during matches and claimed in the task
// dialog. This class holds the task list and the hooks the match calls; each task keeps
// its progress in the store, restarted when the game starts on a new day.

#include <array>
#include <vector>

#include "player/TaskEntity.h"

class TaskDlg {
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

  /// Opens the task dialog. Its layout comes with its own work; until then it is logged.
  static void ShowDlg();
  /// Frees the cached dialog (the home screen does it when a match starts). Nothing is
  /// cached yet.
  static void CheckDestroy() {}
};
