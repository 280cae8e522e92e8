#include "meta/GiftPkgLogic.h"

#include "app/DateUtil.h"
#include "engine/core/Log.h"
#include "player/StorageSnake.h"

const GiftCfgItem* GiftPkgLogic::item() const {
  if (config.items.empty()) return nullptr;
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
  timeLast = float(timeTarget - DateUtil::CurrentSecondsI());
}

void GiftPkgLogic::OnDestroy() {
  if (Ins == this) Ins = nullptr;
}

void GiftPkgLogic::OnEnterHome() {
  engine::Log::Info("gift pack offer: home entered (the offer comes later)");
}
