#pragma once
// One row of the task dialog: the task's name, its progress bar and count, its coins and
// the claim button. The row's look follows the task: a finished task waiting for its claim
// stands out, one in progress or claimed is quiet.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine
class TaskDlg;
class TaskEntity;
class ToggleImage;
class UIAtlas;
class UIButton;

class TaskListItem : public engine::Component {
 public:
  /// The name's colour while the task can be claimed, and otherwise (packed A54E19FF and
  /// 0E8380FF, red in the top byte).
  static constexpr engine::Color ColorEnable{165 / 255.f, 78 / 255.f, 25 / 255.f, 1};
  static constexpr engine::Color ColorDisable{14 / 255.f, 131 / 255.f, 128 / 255.f, 1};

  // Widgets (assigned by the layout; the name's wording is the layout's, for the task at
  // the row's position).
  engine::Handle<engine::UiImage> progress;  ///< filled share: steps done of the steps needed
  engine::Handle<engine::Text> lblProgress;
  engine::Handle<engine::Text> taskName;
  engine::Handle<UIAtlas> lblCoin;
  engine::Handle<UIButton> btnReward;  ///< with its label

  /// The task shown (one of TaskDlg::tasks) and the dialog.
  TaskEntity* entity = nullptr;
  TaskDlg* dlg = nullptr;

  /// Finds the row's own picture and its two looks.
  void Awake() override;
  /// Shows the task's progress, coins and claim state.
  void Refresh();
  /// Claims a finished task: marks it claimed and lets its coins fly to the home's balance.
  void OnBtnReward();

 private:
  engine::Handle<engine::UiImage> _bg;
  engine::Handle<ToggleImage> _ti;
};
