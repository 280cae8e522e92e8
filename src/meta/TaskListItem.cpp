/*
 * Draws one task row from its TaskEntity and turns a tap on the claim button into a stored claim.
 * The entity's reward field drives both halves: 1 means claimable, 2 means claimed, and other
 * values keep the claim wording on a disabled button. Refresh only reads the entity, while
 * OnBtnReward changes it, saves it, redraws the row and then starts the coin flight. The entity
 * and dialog pointers are set from outside, so Refresh has to run after they change.
 */
#include "meta/TaskListItem.h"

#include <exception>
#include <string>

#include "app/GameApp.h"
#include "app/UIButton.h"
#include "bridge/KestrelBridge.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "meta/CollectDlg.h"
#include "meta/SnakeAct.h"
#include "meta/TaskDlg.h"
#include "meta/UIHome.h"
#include "player/TaskEntity.h"

namespace {
/// The coin unit of a claim's collect flight.
constexpr int kCoinUnit = 5;
}  // namespace

void TaskListItem::Awake() {
  _bg.Reset(gameObject()->GetComponent<engine::UiImage>());
  _ti.Reset(gameObject()->GetComponent<ToggleImage>());
}

void TaskListItem::Refresh() {
  const TaskEntity* t = entity;
  if (!t) return;
  // Both counts become floats before the division, so 3 of 4 fills 0.75 and not 0; a total of 0
  // gives an empty bar.
  if (engine::UiImage* fill = progress.get())
    fill->fillAmount = t->total > 0 ? float(t->current) / float(t->total) : 0;
  if (engine::Text* count = lblProgress.get()) {
    // Appended piece by piece: GCC 12 at -O3 misreads `"(" + std::string` (-Wrestrict).
    std::string progress = "(";
    ((progress += std::to_string(t->current)) += '/') += std::to_string(t->total);
    count->SetText(progress += ')');
  }
  const bool claimable = t->reward == 1;
  if (UIButton* b = btnReward.get()) {
    b->SetInteractable(claimable);
    // The two button pictures belong to the dialog, so a row without one gets a null sprite.
    if (auto* face = b->gameObject()->GetComponent<engine::UiImage>())
      face->sprite = claimable ? (dlg ? dlg->btnNormalSp : nullptr) : (dlg ? dlg->btnGraySp : nullptr);
    b->SetText(engine::Localization::Translate(t->reward == 2 ? "WordClaimed" : "WordClaim"));
  }
  if (UIAtlas* coins = lblCoin.get()) coins->SetText(std::to_string(t->coin));
  if (engine::Text* name = taskName.get()) name->color = claimable ? ColorEnable : ColorDisable;
  if (engine::UiImage* bg = _bg.get(); bg && _ti) bg->sprite = claimable ? _ti->open : _ti->close;
}

void TaskListItem::OnBtnReward() {
  TaskEntity* t = entity;
  if (!t || t->reward != 1) return;
  // Marked and saved before any coins are shown, so a second tap stops at the check above.
  t->reward = 2;
  t->Save();
  Refresh();
  UIHome* home = SnakeAct::Ins ? SnakeAct::Ins->home : nullptr;
  CollectDlg::ShowDlg(t->coin, {0, 0, 0}, home ? home->lblCoin.get() : nullptr, kCoinUnit);
  // The claim is already saved here, so a failed report is logged and undoes nothing.
  try {
    KestrelBridge::AnalysisLog("ZTask_R" + std::to_string(t->taskId));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("task claim not reported: ") + e.what());
  }
}
