#include "meta/TaskDlg.h"

#include "app/DateUtil.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "match/ResSnake.h"
#include "meta/SnakeAct.h"
#include "meta/TaskListItem.h"
#include "meta/UIHome.h"
#include "player/StorageSnake.h"

namespace {
// Positions in the list, for the hooks.
constexpr int kScoreTasks[] = {0, 1, 2};
constexpr int kDayKillTasks[] = {5, 6};
constexpr int kTimedKillTasks[] = {3, 4};

TaskEntity Task(int taskId, int mold, bool isGrand, int total, int comp, int time, int coin) {
  TaskEntity t;
  t.taskId = taskId;
  t.mold = mold;
  t.isGrand = isGrand;
  t.total = total;
  t.comp = comp;
  t.time = time;
  t.coin = coin;
  return t;
}

std::vector<TaskEntity> BuildTasks() {
  return {
      Task(1, 1, false, 1, 25000, 0, 50),    // a match scoring 25,000
      Task(2, 1, false, 1, 75000, 0, 100),   // a match scoring 75,000
      Task(3, 1, false, 1, 250000, 0, 200),  // a match scoring 250,000
      Task(4, 2, false, 1, 5, 300, 50),      // 5 kills within 300 s of a match's start
      Task(7, 2, false, 1, 15, 360, 150),    // 15 kills within 360 s
      Task(5, 2, true, 30, 30, 0, 50),       // 30 kills in the day
      Task(6, 2, true, 80, 80, 0, 150),      // 80 kills in the day
  };
}
}  // namespace

std::vector<TaskEntity> TaskDlg::tasks = BuildTasks();

void TaskDlg::InitTask() {
  const int today = DateUtil::GetCurrDayInt();
  if (StorageSnake::GetTaskDay() == today) {
    for (TaskEntity& t : tasks)
      if (!t.FromJson(StorageSnake::GetTaskItem(t.taskId)))
        engine::Log::Error("TaskDlg: record of task " + std::to_string(t.taskId) +
                           " is not valid, kept as it was");
    return;
  }
  StorageSnake::SetTaskDay(today);
  // A new day restarts from the table, also in a run that already counted yesterday.
  tasks = BuildTasks();
  for (const TaskEntity& t : tasks) t.Save();
}

void TaskDlg::OnKillOne(float time, int onceKill) {
  for (int pos : kDayKillTasks) tasks[pos].CountStep();
  // The timed goals: enough kills in this match before their limit since its start.
  for (int pos : kTimedKillTasks)
    if (time < float(tasks[pos].time) && onceKill >= tasks[pos].comp) tasks[pos].CountStep();
}

void TaskDlg::OnGameOver(int score) {
  for (int pos : kScoreTasks) {
    TaskEntity& t = tasks[pos];
    if (t.reward != 0 || score < t.comp) continue;
    t.reward = 1;
    t.current += 1;
    t.Save();
  }
}

TaskEntity* TaskDlg::GetRdmActive() {
  for (int pos : RdmActive)
    if (tasks[pos].reward == 0) return &tasks[pos];
  return nullptr;
}

void TaskDlg::ShowDlg() {
  if (!ResSnake::Ins()) {
    engine::Log::Error("TaskDlg: no resources to make the dialog from");
    return;
  }
  Open(ResSnake::Ins()->layTask, SnakeAct::Ins);
}

void TaskDlg::OnCreate(Activity* context) {
  UIDialog::OnCreate(context);
  for (size_t i = 0; i < items.size(); ++i)
    if (TaskListItem* row = items[i].get()) {
      row->dlg = this;
      row->gameObject()->SetActive(i < tasks.size());
    }
}

void TaskDlg::OnShown() {
  for (size_t i = 0; i < items.size() && i < tasks.size(); ++i) {
    TaskListItem* row = items[i].get();
    if (!row) continue;
    // Bound at each showing: a new day's start rebuilds the table.
    row->entity = &tasks[i];
    row->Refresh();
    if (row->entity->reward == 2) row->gameObject()->SetAsLastSibling();
  }
}

void TaskDlg::Dismiss() {
  UIDialog::Dismiss();
  if (SnakeAct::Ins && SnakeAct::Ins->home) SnakeAct::Ins->home->CheckTaskRedP();
}
