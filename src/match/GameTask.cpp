#include "match/GameTask.h"

#include "app/ExtSysBaseType.h"
#include "app/GameApp.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "match/MatchUi.h"
#include "match/SnakeData.h"
#include "player/TaskEntity.h"

namespace {
bool IsBattle() { return SnakeData::Ins().mold == PlayMold::Battle; }
}  // namespace

void GameTask::OnGameStart() {
  if (!IsBattle() && (!current || current->reward != 0)) current = MatchUi::Ins().TaskRdmActive();
  if (layFail) layFail->SetActive(false);
  if (laySuccess) laySuccess->SetActive(false);
  if (layInfo) layInfo->SetActive(true);
  if (!IsBattle() && current) {
    gameObject()->SetActive(true);
    InitTask();
    UpdateTask();
  } else {
    gameObject()->SetActive(false);
  }
}

void GameTask::InitTask() {
  timeLast = float(current->time);
  timeLastSec = current->time;
  const int kind = current->taskId;
  if (iTime && iTime->gameObject()->parent()) iTime->gameObject()->parent()->SetActive(kind == 4);
  if (iTime) iTime->SetText(ExtSysBaseType::TimerToMMSS(timeLastSec));
  if (iDesc && kind >= 1 && kind <= 5) iDesc->SetTermKey("TaskDesc" + std::to_string(kind));
}

void GameTask::Update() {
  if (IsBattle() || !current) return;
  timeLast -= engine::Time::deltaTime;
  if (int(timeLast) == timeLastSec) return;
  timeLastSec = int(timeLast);
  if (iTime) iTime->SetText(ExtSysBaseType::TimerToMMSS(timeLastSec < 0 ? 0 : timeLastSec));
  UpdateTask();
}

void GameTask::UpdateTask() {
  if (!current || !layInfo || !layInfo->activeSelf()) return;
  if (current->time > 0) {
    if (iTimer) iTimer->fillAmount = timeLast / float(current->time);
    if (timeLastSec <= 0) {
      ShowResult();
      return;
    }
  }
  const SnakeData& d = SnakeData::Ins();
  const int kind = current->taskId;
  int progress;
  if (kind >= 1 && kind <= 3)
    progress = d.score;
  else if (kind == 4)
    progress = d.kills;
  else if (kind == 5)
    progress = current->current;
  else
    return;
  if (iProgress) iProgress->fillAmount = current->comp > 0 ? float(progress) / float(current->comp) : 0.f;
}

void GameTask::OnGameOver() {
  if (!IsBattle() && current) ShowResult();
}

void GameTask::ShowResult() {
  if (layInfo) layInfo->SetActive(false);
  const bool done = current && current->reward != 0;
  if (laySuccess) laySuccess->SetActive(done);
  if (layFail) layFail->SetActive(!done);
}
