/*
 * Keeps one region stocked with food. Each update first drops food whose time is up, then turns
 * due remains into food; only when no remains are queued does it run the replacement check, so
 * waiting remains hold replacements back. A replacement is never placed on the spot: its due time
 * goes into beEatList and a later check places the piece. Due times are absolute clock values in
 * milliseconds.
 */
#include "arena/SnakeRegion.h"

#include <cmath>

#include "arena/ArenaHost.h"
#include "arena/ReserveResident.h"
#include "arena/SnakeBody.h"
#include "arena/SnakeConfig.h"
#include "arena/SnakeFood.h"
#include "arena/SnakeMap.h"
#include "engine/core/Random.h"

using engine::Random;
using engine::Vec3;

const std::array<Vec3, 4> SnakeRegion::Block{Vec3{-2.5f, 2.5f, 0}, Vec3{2.5f, 2.5f, 0}, Vec3{2.5f, -2.5f, 0},
                                             Vec3{-2.5f, -2.5f, 0}};

SnakeRegion::SnakeRegion(std::string name_, int index_, IRegionView* render_)
    : name(std::move(name_)), index(index_), centre(SnakeMap::RegionCentre(index_)), render(render_) {
  // Room for a region holding a giant's remains, so play does not grow these lists.
  ReserveResident(foods, 512);
  ReserveResident(bodies, 512);
  // Needs the same room as bodies, because OnUpdate swaps the two buffers.
  ReserveResident(tmpList, 512);
  ReserveResident(beEatList, 64);
}

// Each allowed quarter counts for four pieces, giving targets of 16, 8 or 4. Code 11, for example,
// leaves only quarter 2 (bottom-right), the inner side of a top-left corner.
void SnakeRegion::SetBorder(int code) {
  border = code;
  // The quarters on the arena's side of an edge region; fewer quarters, fewer pieces.
  switch (code) {
    case 1:
      rdmBlock = {2, 3};
      targetFoodNum = 8;
      break;
    case 2:
      rdmBlock = {0, 1};
      targetFoodNum = 8;
      break;
    case 3:
      rdmBlock = {1, 2};
      targetFoodNum = 8;
      break;
    case 4:
      rdmBlock = {0, 3};
      targetFoodNum = 8;
      break;
    case 11:
      rdmBlock = {2};
      targetFoodNum = 4;
      break;
    case 22:
      rdmBlock = {3};
      targetFoodNum = 4;
      break;
    case 33:
      rdmBlock = {0};
      targetFoodNum = 4;
      break;
    case 44:
      rdmBlock = {1};
      targetFoodNum = 4;
      break;
    default:
      rdmBlock = {0, 1, 2, 3};
      targetFoodNum = 16;
      break;
  }
  // BuildRdmFood draws its index below this count, so it must follow every change of rdmBlock.
  rdmCount = int(rdmBlock.size());
}

void SnakeRegion::SetVisible(bool v) {
  ArenaHost& host = ArenaHost::Ins();
  // In battle the regions beyond the shrunk bounds stay dark whatever the camera sees.
  if (host.Mold() == PlayMold::Battle &&
      (std::fabs(centre.x) > SnakeMap::MapRight || std::fabs(centre.y) > SnakeMap::MapTop))
    v = false;
  // Compared after the battle override, so a dark region asked to show again does no work.
  if (v == isVisible) return;
  isVisible = v;
  if (render) render->SetActive(v);
  for (SnakeFood* f : foods) f->OnShowHide(v);
}

void SnakeRegion::OnUpdate() {
  const int64_t now = ArenaHost::Ins().Now();
  auto& timedOut = SnakeMap::Ins().leavingFood;
  timedOut.clear();
  for (SnakeFood* f : foods) {
    // A DieTime of zero means the food has no time limit.
    if (f->DieTime > 0 && f->DieTime < now) {
      f->OnTimeout();
      timedOut.push_back(f);
    }
  }
  // Removal waits until the walk is over, since erasing from a vector invalidates the iterators in
  // use.
  if (!timedOut.empty()) SnakeMap::Ins().RemoveFoodListFromRegion(timedOut);

  if (!bodies.empty()) {
    tmpList.clear();
    for (const SnakeDieBody& piece : bodies) {
      // Despite its name, delay holds the clock value at which the piece is due, not a duration.
      if (piece.delay > now) {
        tmpList.push_back(piece);
        continue;
      }
      FoodId kind = SnakeConfig::FoodFood[Random::Range(0, int(SnakeConfig::FoodFood.size()))];
      SnakeFood* food = SnakeFood::Pool().Spawn();
      food->Init(this, kind, FoodType::DieBody, piece.position, piece.floor == 0, piece.dieObj, piece.scale);
      // The wider a piece's scatter, the shorter it lasts.
      const int life = piece.floor == 0   ? Random::Range(48000, 50000)
                       : piece.floor == 1 ? Random::Range(37000, 40000)
                                          : Random::Range(26000, 30000);
      food->DieTime = now + life;
      foods.push_back(food);
    }
    // Swapping keeps the pieces still waiting and the reserved room of both lists.
    bodies.swap(tmpList);
    return;
  }
  BuildCheck();
}

void SnakeRegion::BuildCheck() {
  if (lastBuildDelta < 0.5f) {
    lastBuildDelta += ArenaHost::Ins().DeltaTime();
    return;
  }
  lastBuildDelta = 0;
  // Hatched remains sit in foods too, so a region full of them places no replacements, even due
  // ones.
  if (int(foods.size()) > targetFoodNum) return;
  const int n = int(beEatList.size());
  // Pending replacements count towards the target: with 16 wanted, 12 present and 3 pending, one
  // more is scheduled, and the next check adds none.
  if (int(foods.size()) + n < targetFoodNum) OnFoodBeEat();
  const int64_t now = ArenaHost::Ins().Now();
  // Walks backwards so that erasing an entry does not shift those still to be visited.
  for (int i = n - 1; i >= 0; --i) {
    if (now > beEatList[i]) {
      BuildRdmFood();
      beEatList.erase(beEatList.begin() + i);
    }
  }
}

void SnakeRegion::BuildOriginal() {
  if (targetFoodNum >= 2)
    for (int k = 0; k < targetFoodNum / 2; ++k) BuildRdmFood();
}

// Quarter centres lie 2.5 from the region centre and the scatter is at most 1.5, so food lands 1
// to 4 units from the centre on each axis.
void SnakeRegion::BuildRdmFood() {
  const Vec3 quarter = Block[rdmBlock[Random::Range(0, rdmCount)]];
  const float dx = Random::Range(-1.5f, 1.5f);
  const float dy = Random::Range(-1.5f, 1.5f);
  const Vec3 pos = centre + quarter + Vec3{dx, dy, 0};
  // Of 100 equally likely values, three (48 to 50) give a bottle, one (42) a coin and the other 96
  // candy.
  const int r = Random::Range(0, 100);
  FoodId kind;
  FoodType type;
  if (r >= 48 && r <= 50) {
    kind = SnakeConfig::FoodBot[Random::Range(0, int(SnakeConfig::FoodBot.size()))];
    type = FoodType::Bottle;
  } else if (r == 42) {
    kind = FoodId::Coin;
    type = FoodType::Coin;
  } else {
    kind = SnakeConfig::FoodFood[Random::Range(0, int(SnakeConfig::FoodFood.size()))];
    type = FoodType::Candy;
  }
  SnakeFood* food = SnakeFood::Pool().Spawn();
  food->Init(this, kind, type, pos, false, 0, 1);
  foods.push_back(food);
}

void SnakeRegion::OnFoodBeEat() { beEatList.push_back(ArenaHost::Ins().Now() + Random::Range(2000, 8000)); }

int SnakeRegion::BuildDieFood(const SnakeBody& body, int owner, float scale, int delay) {
  // Every second segment leaves remains: enough to mark the body without flooding regions.
  if (body.index % 2 == 1) return 0;
  const int c = Random::Range(2, 4);
  int64_t t = ArenaHost::Ins().Now() + delay;
  for (int k = 0; k < c; ++k) {
    const float h = k == 0 ? RdmFloor1 : k == 1 ? RdmFloor2 : RdmFloor3;
    const float ox = Random::Range(-h, h);
    const float oy = Random::Range(-h, h);
    // The waits add up, so pieces appear in turn: after `delay`, the first comes within 100 to 500
    // ms, the second no sooner than 600 and a third no sooner than 1600.
    t += k == 0 ? Random::Range(100, 500) : k == 1 ? Random::Range(500, 850) : Random::Range(1000, 1150);
    bodies.push_back({body.position + Vec3{ox, oy, 0}, k, t, scale, owner});
  }
  return c;
}
