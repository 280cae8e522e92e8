#include "player/OwnInfo.h"

#include "engine/ui/InputField.h"
#include "player/StorageSnake.h"

OwnInfo& OwnInfo::Ins() {
  static OwnInfo ins;
  return ins;
}

std::string OwnInfo::SafeNick(std::string_view nick) {
  return engine::InputField::FilterPrintable(nick, kNickMax);
}

void OwnInfo::Load() {
  // The store may hold a name written by an older build or by hand: only what a label can
  // show on one line reaches the screens.
  nick = SafeNick(StorageSnake::GetNick());
  coin = StorageSnake::GetCoin();
  survival = StorageSnake::GetMaxSurvival(0);
  maxScore = StorageSnake::GetMaxScore(0);
  playTime = StorageSnake::GetPlayTime(0);
  playNum = StorageSnake::GetPlayNum(0);
  exp = StorageSnake::GetGameExp(0);
}
