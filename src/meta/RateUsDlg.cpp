/*
 * Decides whether the rating prompt is due and routes the answer to a toast or the store page. The
 * choice itself is kept by RateStarActor and read only when the player submits.
 */
#include "meta/RateUsDlg.h"

#include "app/DateUtil.h"
#include "app/Toast.h"
#include "bridge/KestrelBridge.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceInfo.h"
#include "engine/loc/Localization.h"
#include "match/ResSnake.h"
#include "meta/RateStarActor.h"
#include "meta/SnakeAct.h"
#include "player/AnaLog.h"
#include "player/StorageSnake.h"

void RateUsDlg::ShowDlg() {
  if (StorageSnake::GetRateStar() || engine::DeviceInfo::ApplicationIdentifier().ends_with("huawei")) return;
  const int64_t now = DateUtil::CurrentTimeMillis();
  if (now - StorageSnake::GetRateTip() <= kHoldBackMs) return;
  if (!ResSnake::Ins()) {
    engine::Log::Error("RateUsDlg: no resources to make the dialog from");
    return;
  }
  // Stored after the resource check, so a prompt that could not be made does not use up the offer.
  StorageSnake::SetRateTip(now);
  Open(ResSnake::Ins()->layRateUs, SnakeAct::Ins);
}

void RateUsDlg::OnBtnRate() {
  const RateStarActor* stars = rate.get();
  const int chosen = stars ? stars->rate : 0;
  if (chosen == 0) return;
  Dismiss();
  // Set for any number of stars, so a low rating ends the offers too.
  StorageSnake::SetRateStar();
  AnaLog::AppRate(chosen);
  if (chosen <= 3)
    ToastUtil::Show(engine::Localization::Translate("ToastRateSubmit"));
  else
    KestrelBridge::AppStar();
}
