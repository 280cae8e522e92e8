#include "meta/OnlineChest.h"

#include <algorithm>

#include "app/DateUtil.h"
#include "app/ExtSysBaseType.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/ChestDlg.h"
#include "player/AnaLog.h"

namespace {
/// Milliseconds left before the chest is ready at which it counts as ready already.
constexpr int64_t kReadyWithin = 1001;
}  // namespace

int OnlineChest::GetDataTime() { return DataTime[size_t(std::min(dataIndex, int(DataTime.size()) - 1))]; }

int OnlineChest::GetDataReward() {
  return DataReward[size_t(std::min(dataIndex, int(DataReward.size()) - 1))];
}

void OnlineChest::ResetChain() {
  dataIndex = 0;
  RewardTime = 0;
}

void OnlineChest::Awake() {
  if (lblTimer) lblTimer->gameObject()->SetActive(false);
  if (reward) reward->SetActive(false);
  if (button) button->SetInteractable(false);
}

void OnlineChest::OnEnable() { CheckRewardTime(); }

float OnlineChest::SecondsLeft() { return float(RewardTime - DateUtil::CurrentTimeMillis()) / 1000.f; }

void OnlineChest::CheckRewardTime() {
  const int64_t now = DateUtil::CurrentTimeMillis();
  const int64_t full = int64_t(GetDataTime()) * 1000;
  // A ready moment further away than a whole countdown means the clock was set back: the
  // chest counts down once more from the start, never for the hours the clock lost.
  if (RewardTime <= 999 || RewardTime - now > full) RewardTime = now + full;
  if (RewardTime - now < kReadyWithin) {
    timerTime = 0;
    OnTimerOver();
    return;
  }
  timerTime = SecondsLeft();
  shown_ = timer();
  if (lblTimer) lblTimer->SetText(ExtSysBaseType::TimerToMMSS(shown_));
  OnTimerStart();
}

void OnlineChest::Update() {
  if (timerTime <= 0) return;
  if (RewardTime - DateUtil::CurrentTimeMillis() > int64_t(GetDataTime()) * 1000) {
    CheckRewardTime();
    return;
  }
  timerTime = SecondsLeft();
  if (timerTime <= 0) {
    timerTime = 0;
    Invoke(kReadyDelay, [this] { OnTimerOver(); });
    return;
  }
  // A hidden countdown (the home behind a match) is not written: the first frame it shows
  // again brings it up to date.
  if (timer() == shown_ || !lblTimer || !lblTimer->gameObject()->activeInHierarchy()) return;
  shown_ = timer();
  lblTimer->SetText(ExtSysBaseType::TimerToMMSS(shown_));
}

void OnlineChest::OnTimerStart() {
  if (button) button->SetInteractable(false);
  if (reward) reward->SetActive(false);
  if (lblTimer) lblTimer->gameObject()->SetActive(true);
}

void OnlineChest::OnTimerOver() {
  if (button) button->SetInteractable(true);
  if (reward) reward->SetActive(true);
  if (lblTimer) lblTimer->gameObject()->SetActive(false);
}

void OnlineChest::OnBtnChest() {
  ChestDlg::ShowDlg(this);
  AnaLog::HomeBtnOnlineChest();
}

void OnlineChest::OnRewardDismiss() {
  ++dataIndex;
  RewardTime = DateUtil::CurrentTimeMillis() + int64_t(GetDataTime()) * 1000;
  CheckRewardTime();
}
