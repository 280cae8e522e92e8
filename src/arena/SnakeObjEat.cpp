// What a snake gains and pays: the eating test, food credit, power-ups and their timers,
// the sprint and toxin cost, and the pre-match magnet prop.
#include <algorithm>
#include <cmath>
#include <vector>

#include "arena/ArenaHost.h"
#include "arena/SnakeConfig.h"
#include "arena/SnakeFood.h"
#include "arena/SnakeObj.h"
#include "arena/ZoneCircle.h"

void SnakeObj::CheckEatFood() {
  SnakeMap& map = SnakeMap::Ins();
  tmpEatReg.Clear();
  const float w = head->radius + (botMagnetic ? 1.2f : 0.2f);
  const engine::Vec2 h = head->position.xy();
  SnakeMap::GetCoverRegion(h, tmpEatReg, w, w);
  auto& eaten = map.leavingFood;
  eaten.clear();
  for (int k = 0; k < tmpEatReg.count; ++k) {
    // Most food in the regions lies out of reach on an axis; the walk passes over it.
    map.ForEachFoodNear(tmpEatReg.ids[k], h.x, h.y, w, [&](SnakeFood& food) {
      // Food listed in two regions is met twice; the second time it is already eaten.
      if (food.isBeEat) return false;
      const float dx = food.position.x - h.x, dy = food.position.y - h.y;
      if (std::sqrt(dx * dx + dy * dy) < w + food.radius) {
        map.mapFood.Remove(food.entityId);
        food.OnBeEat(*head, isCharacter);
        EatScore(food);
        eaten.push_back(&food);
      }
      return false;
    });
  }
  if (map.watch) map.watch->OnEat(*this, w, eaten);
  if (!eaten.empty()) map.RemoveFoodListFromRegion(eaten);
}

void SnakeObj::EatScore(SnakeFood& food) {
  ArenaHost& host = ArenaHost::Ins();
  if (food.foodType == FoodType::Coin) {
    // Coins are the player's currency; an AI snake gains nothing from one.
    if (isCharacter) host.OnCharacterEatCoin();
    return;
  }
  const int b = SnakeConfig::Score(food.fid);
  const int m = (isCharacter && host.PropMul5()) ? host.ScoreMul() + 10 : host.ScoreMul();
  int g = m * b;
  const int kind = static_cast<int>(food.fid);
  if (isCharacter && kind >= 16) host.ShowBot(food.fid);
  if (kind > 15) {
    score += g;
    totalScore += g;
    JudgeGrowUp();
    FXBottle(food.fid);
    return;
  }
  if (bodyCount < maxBodyLen) {
    const int n = food.foodType == FoodType::DieBody ? g / host.DieNurMul() : g;
    nutrition += n;
    totalNutrition += n;
    if (isCharacter) host.AddEatNutrition(n);
  }
  if (botMultiply5) g += 5 * b;
  score += g;
  totalScore += g;
  JudgeGrowUp();
  FXBottle(food.fid);
}

void SnakeObj::FXBottle(FoodId id) {
  switch (id) {
    case FoodId::BotMagnetic:
      FxMagnetic();
      break;
    case FoodId::BotMultiply5:
      FxMultiply5();
      break;
    case FoodId::BotRadar:
      FxRadar();
      break;
    case FoodId::BotAccelerate:
      FxAccelerate();
      break;
    case FoodId::BotAgility:
      FxAgility();
      break;
    case FoodId::BotEnlarge:
      FxEnlarge();
      break;
    default:
      break;
  }
}

namespace {
// Seconds a bottle lasts: 8, and for the player 0.8 more per stored upgrade level.
float BottleTime(const SnakeObj& s, FoodId kind) {
  return s.isCharacter ? 8.f + 0.8f * float(ArenaHost::Ins().BotLvl(kind)) : 8.f;
}
}  // namespace

void SnakeObj::FxMagnetic() {
  botMagnetic = true;
  BotTimeMagnetic = BottleTime(*this, FoodId::BotMagnetic);
}
void SnakeObj::FxMultiply5() {
  botMultiply5 = true;
  BotTimeMul5 = BottleTime(*this, FoodId::BotMultiply5);
}
void SnakeObj::FxRadar() {
  botRadar = true;
  BotTimeRadar = BottleTime(*this, FoodId::BotRadar);
}
void SnakeObj::FxAccelerate() {
  botAccelerate = true;
  BotTimeAccelerate = BottleTime(*this, FoodId::BotAccelerate);
}
void SnakeObj::FxAgility() {
  botAgility = true;
  BotTimeAgility = BottleTime(*this, FoodId::BotAgility);
}
void SnakeObj::FxEnlarge() {
  botEnlarge = true;
  if (isCharacter) {
    BotTimeEnlarge = BottleTime(*this, FoodId::BotEnlarge);
    ArenaHost::Ins().SetCameraTargetOrtho(6);
  }
}

void SnakeObj::BottleUpdate() {
  const float dt = ArenaHost::Ins().DeltaTime();
  auto tick = [dt](float& timer, bool& flag) {
    if (timer <= 0) return false;
    timer -= dt;
    if (timer <= 0) {
      flag = false;
      return true;
    }
    return false;
  };
  if (tick(BotTimeEnlarge, botEnlarge)) ArenaHost::Ins().SetCameraTargetOrtho(3.6f);
  tick(BotTimeMagnetic, botMagnetic);
  tick(BotTimeMul5, botMultiply5);
  tick(BotTimeAccelerate, botAccelerate);
  tick(BotTimeAgility, botAgility);
  tick(BotTimeRadar, botRadar);
}

void SnakeObj::PropCheck() {
  ArenaHost& host = ArenaHost::Ins();
  lastPropCheck += host.DeltaTime();
  if (lastPropCheck < PropCheckInterval) return;
  lastPropCheck = 0;
  if (host.PropMagic()) {
    FxMagnetic();
    host.ShowBot(FoodId::BotMagnetic);
  }
}

void SnakeObj::SubScoreCheck() {
  ArenaHost& host = ArenaHost::Ins();
  const float dt = host.DeltaTime();
  const float k = isVisible ? 1.f : 2.f;
  if (speed > OriginalSpeed) subScoreTime += dt * k;
  if (isInToxin) subScoreTime += dt * MulSubScore[std::clamp(host.ShrinkIndex(), 0, 4)] * k;
  const bool battle = host.Mold() == PlayMold::Battle;
  if (battle) {
    const bool safe = ZoneCircle::Of(host.SafeArea()).Contains(head->position.xy());
    isInToxin = !safe;
    if (safe) {
      timeToxin = 0;
    } else {
      timeToxin += dt;
      if (timeToxin > 10) isDie = true;
    }
  }
  const int64_t now = host.Now();
  if (now - lastSubScoreCheck > 1000) {
    if (subScoreTime > 0) {
      int a = int(subScoreTime * float(OriginalSubScore));
      if (a < 2) a = 1;
      // A snake built with score but no gains yet (a revived player) pays its whole share
      // rather than dividing by zero.
      const float f = (score <= 0 || totalScore <= 0) ? 1.f : float(a) / float(totalScore);
      score = std::max(0, score - a);
      if (battle) {
        // In battle the cost also takes the same share of the body.
        nutrition -= int(f * float(totalNutrition));
        JudgeGrowUp();
        if (score == 0) isDie = true;
      }
      subScoreTime = 0;
    }
    lastSubScoreCheck = now;
  }
}
