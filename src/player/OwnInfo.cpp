#include "player/OwnInfo.h"

#include "player/StorageSnake.h"

OwnInfo& OwnInfo::Ins() {
  static OwnInfo ins;
  return ins;
}

void OwnInfo::Load() {
  nick = StorageSnake::GetNick();
  coin = StorageSnake::GetCoin();
  survival = StorageSnake::GetMaxSurvival(0);
  maxScore = StorageSnake::GetMaxScore(0);
  playTime = StorageSnake::GetPlayTime(0);
  playNum = StorageSnake::GetPlayNum(0);
  exp = StorageSnake::GetGameExp(0);
}
