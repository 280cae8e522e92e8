// The task dialog's layout: one row per daily task under the title, stacked from the top in
// their sibling order (the dialog sends claimed rows to the end). A row holds the task's
// name, its progress bar with the count, its coins and the claim button.

#include <memory>
#include <string>
#include <vector>

#include "app/UIButton.h"
#include "engine/assets/Atlas.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "meta/TaskDlg.h"
#include "meta/TaskListItem.h"
#include "scene/DailyLayout.h"
#include "scene/DailyLayoutParts.h"
#include "scene/UiBuild.h"
#include "scene/art/DailyArt.h"
#include "scene/art/GameArt.h"

using namespace engine;
namespace ui = UiBuild;

namespace {
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kContent{DailyLayoutParts::kWidth, 620};
constexpr Vec2 kRow{584, 64};
// A 64-unit row and 6 units of gap.
constexpr float kRowStep = 70;
constexpr float kListTop = -100;
constexpr Vec2 kClaim{136, 50};

/// Stacks its active children from its top down, one row step apart, in sibling order.
class RowStack : public Component {
 public:
  float step = kRowStep;
  // Places the rows anew on each run, so a row that is hidden or moved among its siblings needs no
  // call for a new layout.
  void LateUpdate() override {
    SceneObject* list = gameObject();
    // Positions are row centres, so the first lies half a step down: -35, then -105, -175 and so
    // on.
    float y = -step / 2;
    for (int i = 0; i < list->childCount(); ++i) {
      SceneObject* row = list->GetChild(i);
      // Skipped before `y` moves on, so a hidden row leaves no gap.
      if (!row->activeSelf()) continue;
      if (auto* rt = row->GetComponent<RectTransform>()) rt->SetAnchoredPosition({0, y});
      y -= step;
    }
  }
};

// The row is made at offset zero and gets its real place from the RowStack on the list.
TaskListItem* Row(SceneObject* list, int taskId, const Text::FitGroup& names, const Text::FitGroup& claims) {
  UiImage* bg =
      ui::Panel(list, "Task" + std::to_string(taskId), dailyArt::kTaskRowClose, {0.5f, 1}, {0, 0}, kRow);
  SceneObject* row = bg->gameObject();
  // Not handed to the item: it sits on the same object, and the row already starts with the closed
  // picture.
  auto* looks = row->AddComponent<ToggleImage>();
  looks->img = bg;
  looks->open = &Atlas::Main().Get(dailyArt::kTaskRowOpen);
  looks->close = &Atlas::Main().Get(dailyArt::kTaskRowClose);
  auto* item = row->AddComponent<TaskListItem>();

  Text* name =
      ui::Label(row, "taskName", "", 21, {0, 0.5f}, {16, 12}, {306, 30}, TextAnchor::MiddleLeft, {0, 0.5f});
  // Task 3 looks up TaskDesc3, so a new task id needs a term of that form.
  name->SetTermKey("TaskDesc" + std::to_string(taskId));
  name->bold = true;
  name->shadow = false;
  name->JoinFitGroup(names);
  item->taskName = name;

  ui::Panel(row, "ProgressBack", kPanelLight, {0, 0.5f}, {16, -15}, {206, 16},
            Color{0.1f, 0.15f, 0.2f, 0.35f}, {0, 0.5f});
  // Lies 2 units inside the back on each side: 202 x 12 within 206 x 16. It must be of the Filled
  // type for a fraction to shorten it from the right without squeezing the picture.
  UiImage* fill =
      ui::Image(row, "progress", kBar, {0, 0.5f}, {18, -15}, {202, 12}, Color::Hex(0x3FC45A), {0, 0.5f});
  fill->type = UiImage::Type::Filled;
  fill->fillMethod = UiImage::FillMethod::Horizontal;
  item->progress = fill;
  Text* count = ui::Label(row, "lblProgress", "", 18, {0, 0.5f}, {230, -15}, {90, 24}, TextAnchor::MiddleLeft,
                          {0, 0.5f});
  count->color = Color::Hex(0x37474F);
  count->shadow = false;
  count->bold = true;
  item->lblProgress = count;

  // Ends 156 units from the right edge, 8 short of the claim button, which takes up 12 to 148. Its
  // left end is 332 units into the row, past the name's end at 322, so widening any of the three
  // affects the others.
  RectTransform* coins = ui::Rect(row, "lblCoin", {1, 0.5f}, {-156, 0}, {96, 44}, {1, 0.5f});
  ui::Image(coins->gameObject(), "Icon", kHudCoin, {0, 0.5f}, {0, 0}, {36, 36}, Color::White(), {0, 0.5f});
  Text* amount = ui::Label(coins->gameObject(), "Label", "", 24, {0, 0.5f}, {40, 0}, {56, 36},
                           TextAnchor::MiddleLeft, {0, 0.5f});
  amount->bold = true;
  amount->color = Color::Hex(0x8A5A00);
  amount->shadow = false;
  auto* coinLabel = coins->gameObject()->AddComponent<UIAtlas>();
  coinLabel->label = amount;
  item->lblCoin = coinLabel;

  UiImage* face =
      ui::Panel(row, "btnReward", kButton, {1, 0.5f}, {-12, 0}, kClaim, Color::White(), {1, 0.5f});
  // The button is put together by hand from a panel, so its picture has to be told to take taps.
  face->raycastTarget = true;
  auto* claim = face->gameObject()->AddComponent<UIButton>();
  Text* label = ui::Label(face->gameObject(), "Label", "", 22, kCentre, {0, 2}, kClaim - Vec2{22, 12},
                          TextAnchor::MiddleCenter);
  label->bold = true;
  label->JoinFitGroup(claims);
  claim->label = label;
  claim->items = {face, label};
  claim->AddListener([item] { item->OnBtnReward(); });
  item->btnReward = claim;
  return item;
}

SceneObject* Build(SceneObject* parent) {
  auto [r, close] = DailyLayoutParts::Frame(parent, "TaskDlg", kContent, "TitleTasks");
  auto* dlg = r.root->AddComponent<TaskDlg>();
  dlg->canceledOnOutside = true;
  close->AddListener([dlg] { dlg->Dismiss(); });
  // The two faces for the claim buttons, kept by address; the rows are made with the first.
  dlg->btnNormalSp = &Atlas::Main().Get(kButton);
  dlg->btnGraySp = &Atlas::Main().Get(kTabOff);

  // Room for seven rows: 7 * 70 = 490 units from 100 below the top, ending at 590 of the 620-unit
  // panel. An eighth would run past the bottom.
  RectTransform* list =
      ui::Rect(r.content->gameObject(), "List", {0.5f, 1}, {0, kListTop}, {kRow.x, 7 * kRowStep}, {0.5f, 1});
  list->gameObject()->AddComponent<RowStack>();
  // One group for the names and one for the claim labels, shared by the rows, so a long text in
  // one row counts for the others too.
  const Text::FitGroup names = std::make_shared<std::vector<Text*>>();
  const Text::FitGroup claims = std::make_shared<std::vector<Text*>>();
  // The rows follow the task table's order; each names its own task.
  for (const TaskEntity& t : TaskDlg::tasks)
    dlg->items.push_back(Row(list->gameObject(), t.taskId, names, claims));
  return r.root;
}
}  // namespace

engine::Template DailyLayout::Task() { return engine::Template{"TaskDlg", Build}; }
