#include "match/Autopilot.h"

#include <algorithm>
#include <limits>

#include "arena/SnakeFood.h"
#include "arena/SnakeMap.h"
#include "arena/SnakeObj.h"
#include "match/SnakeGame.h"

using engine::Vec2;

namespace {
constexpr float kScan = 7;           // half-size of the box searched around the head
constexpr float kAvoidGap = 3;       // bodies farther than this are ignored
constexpr float kWallMargin = 8;     // distance from the edge at which walls start to push
constexpr float kZoneMargin = 4;     // distance inside the safe zone at which it starts to pull
constexpr float kSprintGap = 1.2f;   // a body this close ahead makes the bot sprint
constexpr int kSprintMinScore = 40;  // below this sprinting would eat the snake away

float FoodValue(const SnakeFood& f) {
  switch (f.foodType) {
    case FoodType::Bottle:
      return 8;
    case FoodType::Coin:
      return 4;
    case FoodType::DieBody:
      return 3;
    case FoodType::Candy:
      return 1;
  }
  return 1;
}

// Pushes away from the edge the closer the head gets to it.
float EdgePush(float v, float lo, float hi) {
  if (v > hi - kWallMargin) return -(v - (hi - kWallMargin)) / kWallMargin;
  if (v < lo + kWallMargin) return (lo + kWallMargin - v) / kWallMargin;
  return 0;
}
}  // namespace

bool Autopilot::Decide(const SnakeGame& game, Decision* out) {
  const SnakeObj* me = game.character;
  if (!me || !me->head || me->isDie) return false;
  const SnakeMap& map = SnakeMap::Ins();
  Vec2 h = me->head->position.xy();
  Vec2 fwd = me->direction().xy().Normalized();
  float headR = me->head->radius;

  RegionList near;
  SnakeMap::GetCoverRegion(h, near, kScan, kScan);
  Vec2 push;
  float gapAhead = std::numeric_limits<float>::max();
  float bestFood = 0;
  Vec2 foodDir;
  for (int i = 0; i < near.count; ++i) {
    int r = near.ids[i];
    map.ForEachSnake(r, [&](const SnakeBody& b) {
      if (b.obj == me) return false;
      Vec2 d = b.position.xy() - h;
      float gap = d.Length() - b.radius - headR;
      if (gap > kAvoidGap) return false;
      Vec2 away = d.Normalized();
      float g = std::max(gap, 0.05f) + 0.3f;
      float w = 1 / (g * g);
      if (b.index == 0) w *= 2;  // heads come at us; bodies only lie there
      push -= away * w;
      if (Vec2::Dot(away, fwd) > 0.5f) gapAhead = std::min(gapAhead, gap);
      return false;
    });
    map.ForEachFood(r, [&](const SnakeFood& f) {
      if (f.isBeEat) return false;
      Vec2 d = f.position.xy() - h;
      float score = FoodValue(f) / (d.Length() + 1);
      if (score > bestFood) {
        bestFood = score;
        foodDir = d.Normalized();
      }
      return false;
    });
  }

  Vec2 wall{EdgePush(h.x, SnakeMap::MapLeft, SnakeMap::MapRight),
            EdgePush(h.y, SnakeMap::MapBottom, SnakeMap::MapTop)};
  Vec2 zone;
  if (game.isBattle()) {
    ZoneCircle inner = game.mapC1.Circle();
    inner.radius -= kZoneMargin;
    if (inner.radius <= 0 || !inner.Contains(h)) zone = (game.mapC2.center.xy() - h).Normalized() * 3;
  }

  Vec2 want = foodDir + push * 1.5f + wall * 4 + zone;
  out->steer = want.Normalized();
  out->sprint = me->score > kSprintMinScore && (gapAhead < kSprintGap || me->isInToxin);
  return true;
}
