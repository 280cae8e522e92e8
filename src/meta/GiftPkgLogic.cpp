/*
 * Steps the player through the pack sequence and keeps the progress in storage. Awake restores the
 * state, OnEnterHome opens the offer and pops the dialog once playNum reaches nextPop, and Update
 * turns to the next pack when a timed one runs out. The end is stored as a clock time, so the
 * countdown goes on while the game is closed. The config must be loaded before Awake, which checks
 * the stored index against it.
 */
#include "meta/GiftPkgLogic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/DateUtil.h"
#include "app/UIButton.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "meta/GiftPkgDlg.h"
#include "player/OwnInfo.h"
#include "player/StorageSnake.h"

namespace {
/// Seconds left until `target` (clock seconds), to the millisecond.
float SecondsUntil(int64_t target) {
  // Subtracted as doubles because a float near today's clock seconds moves in steps of 128; the
  // small difference then fits a float well.
  return float(double(target) - double(DateUtil::CurrentTimeMillis()) / 1000.0);
}
}  // namespace

const GiftCfgItem* GiftPkgLogic::item() const {
  if (config.items.empty()) return nullptr;
  // No range check is needed here, as Awake and TurnNextPkg both keep currIdx inside the list.
  return &config.items[size_t(currIdx)];
}

void GiftPkgLogic::Awake() {
  Ins = this;
  currIdx = StorageSnake::GetInt(StorageSnake::kKeyGiftPkgId, 0);
  const int last = int(config.items.size()) - 1;
  if (last >= 0 && (currIdx < 0 || currIdx > last)) {
    engine::Log::Error("stored gift pack " + std::to_string(currIdx) + " is not in the sequence of " +
                       std::to_string(config.items.size()) + "; the last pack is offered");
    currIdx = last;
  }
  if (last < 0) currIdx = 0;
  isOpen = StorageSnake::GetInt(StorageSnake::kKeyGiftPkgOpen, 0) == 1;
  nextPop = StorageSnake::GetInt(StorageSnake::kKeyNextPopTurn, StorageSnake::kKeyNextPopTurnDefault);
  timeTarget = StorageSnake::GetLong(StorageSnake::kKeyGPTimeTarget, 0);
  timeLast = SecondsUntil(timeTarget);
}

void GiftPkgLogic::OnDestroy() {
  // A newer instance may have taken over Ins already, and its pointer must stay.
  if (Ins == this) Ins = nullptr;
}

int GiftPkgLogic::FullTime() const {
  const GiftCfgItem* pack = item();
  // The extra second makes up for the fraction lost when the start is taken in whole clock
  // seconds: a 2-hour pack opens at 02:00:00 and not at 01:59:59.
  return pack ? pack->time * HourSec + 1 : 0;
}

void GiftPkgLogic::StartCountdown() {
  const int full = FullTime();
  timeLast = float(full);
  timeTarget = DateUtil::CurrentSecondsI() + full;
  StorageSnake::PutLong(StorageSnake::kKeyGPTimeTarget, timeTarget);
}

void GiftPkgLogic::OnEnterHome() {
  const GiftCfgItem* pack = item();
  if (pack && OwnInfo::Ins().playNum >= nextPop) {
    // The first popup starts the clock; later ones show the time that is left.
    if (!isOpen) {
      isOpen = true;
      StorageSnake::PutInt(StorageSnake::kKeyGiftPkgOpen, 1);
      StartCountdown();
    }
    nextPop = OwnInfo::Ins().playNum + PopPerTime;
    StorageSnake::PutInt(StorageSnake::kKeyNextPopTurn, nextPop);
    GiftPkgDlg::ShowDlg(*pack, int(timeLast) + 1);
  }
  PkgInfoSet();
}

void GiftPkgLogic::Update() {
  const GiftCfgItem* pack = item();
  if (!isOpen || !pack || pack->type != 1) return;
  timeLast = SecondsUntil(timeTarget);
  if (timeLast <= 0) {
    TurnNextPkg();
    return;
  }
  // A countdown longer than a fresh one means the clock was set back: it starts afresh
  // rather than keep the pack on offer for the time the clock lost.
  if (timeLast > float(FullTime())) StartCountdown();
  const int whole = int(timeLast);
  UIButton* b = btnGiftPkg.get();
  // A hidden countdown (the home behind a match) is not written: the first frame it shows
  // again brings it up to date.
  if (whole == shownSecond_ || !b || !b->gameObject()->activeInHierarchy()) return;
  shownSecond_ = whole;
  SetUITimer(whole, b->label.get());
}

void GiftPkgLogic::PkgInfoSet() {
  UIButton* b = btnGiftPkg.get();
  if (!b) return;
  const GiftCfgItem* pack = item();
  b->gameObject()->SetActive(isOpen && pack);
  engine::Text* label = b->label.get();
  if (!label || !pack) return;
  if (engine::SceneObject* badge = label->gameObject()->parent()) badge->SetActive(pack->type == 1);
  // Noted so that Update does not write the same second again.
  shownSecond_ = int(timeLast);
  SetUITimer(shownSecond_, label);
}

void GiftPkgLogic::TurnNextPkg() {
  // The last pack repeats: with three packs the index goes 0, 1, 2, 2. An empty list stays at 0.
  currIdx = std::min(currIdx + 1, std::max(int(config.items.size()) - 1, 0));
  StorageSnake::PutInt(StorageSnake::kKeyGiftPkgId, currIdx);
  // Must follow the index change, since FullTime reads the hours of the current pack.
  StartCountdown();
  PkgInfoSet();
}

void GiftPkgLogic::SetUITimer(int time, engine::Text* label) {
  if (!label) return;
  label->color = time < kRedBelow ? engine::Color::Hex(0xE53935) : engine::Color::Hex(0x101010);
  label->SetText(FormatTime(time));
}

std::string GiftPkgLogic::FormatTime(int seconds) {
  seconds = std::max(seconds, 0);
  char out[32];
  // Hours are not wrapped at 24: 3725 s prints 01:02:05 and 100 hours print 100:00:00.
  std::snprintf(out, sizeof out, "%02d:%02d:%02d", seconds / HourSec, seconds / 60 % 60, seconds % 60);
  return out;
}
