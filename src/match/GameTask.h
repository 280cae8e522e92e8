#pragma once
// The in-match task panel: the daily task the player can advance in this match, with its
// description, a progress bar, a time ring and, for the timed kill task, the time left.

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
class Text;
class UiImage;
}  // namespace engine
class TaskEntity;

class GameTask : public engine::Component {
 public:
  engine::SceneObject *layInfo = nullptr, *laySuccess = nullptr, *layFail = nullptr;
  engine::UiImage* iTimer = nullptr;     ///< time ring (fill = time left / task time)
  engine::UiImage* iProgress = nullptr;  ///< progress bar
  engine::Text* iDesc = nullptr;         ///< task description
  engine::Text* iTime = nullptr;         ///< time left (task kind 4 only)
  TaskEntity* current = nullptr;         ///< the task followed in this match (not owned)
  float timeLast = 300;
  int timeLastSec = 300;

  /// Picks a task (outside a battle) and shows the panel, or hides it.
  void OnGameStart();
  /// Shows whether the task was completed.
  void OnGameOver();
  /// The task clock outside a battle.
  void Update() override;
  /// Refreshes the ring and the bar while the panel runs.
  void UpdateTask();

 private:
  void InitTask();
  void ShowResult();
};
