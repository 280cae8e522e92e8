#include "arena/SnakeFood.h"

#include <vector>

#include "arena/ArenaHost.h"
#include "arena/SnakeBody.h"
#include "arena/SnakeConfig.h"
#include "arena/SnakeMap.h"
#include "arena/SnakeObj.h"
#include "arena/SnakeRegion.h"

engine::ObjectPool<SnakeFood>& SnakeFood::Pool() {
  static engine::ObjectPool<SnakeFood> pool;
  return pool;
}

void SnakeFood::WarmPool(int count) {
  auto& pool = Pool();
  std::vector<SnakeFood*> taken;
  while (int(pool.created()) < count) taken.push_back(pool.Spawn());
  for (SnakeFood* f : taken) pool.DeSpawn(f);
}

SnakeFood* SnakeFood::Init(SnakeRegion* region_, FoodId fid_, FoodType type, engine::Vec3 position_,
                           bool isDieBreath_, int dieObj_, float dieScale_) {
  region = region_;
  fid = fid_;
  foodType = type;
  position = position_;
  dieObj = dieObj_;
  dieScale = dieScale_;
  isBeEat = false;
  isDieBreath = isDieBreath_;
  DieTime = -1;
  // A pooled food still has the radius of its last life; start from the built value so a
  // match does not depend on what the pool held before it.
  radius = 0.2f;
  OnBuild(EntityType::Food);
  SnakeMap& map = SnakeMap::Ins();
  map.mapFood.Set(entityId, this);
  // Registered with the radius it has now; the kind's radius is taken just after.
  map.AddFoodToRegion(*this);
  if (region->isVisible) OnShowHide(true);
  radius = ArenaHost::Ins().FoodRadius(fid);
  map.SyncFoodRadius(*this);
  RenderSort = Index;
  Index += 1;
  return this;
}

void SnakeFood::OnShowHide(bool v) {
  ArenaViewPools* views = ArenaHost::Ins().Views();
  if (!views) return;
  if (v) {
    if (!render) render = views->TakeFoodView(*this);
  } else if (render) {
    views->ReturnFoodView(render);
    render = nullptr;
  }
}

void SnakeFood::OnBeEat(const SnakeBody& head, bool byPlayer) {
  isBeEat = true;
  DieTime = -1;
  DiesRadar& radar = SnakeMap::Ins().diesRadar;
  if (dieObj > 0 && radar.Has(dieObj)) radar.Decrement(dieObj);
  if (render) {
    render->PlayEaten(head.position);
    render = nullptr;
  }
  // Remains are never replaced; the region refills only what it placed itself.
  if (foodType != FoodType::DieBody) region->OnFoodBeEat();
  if (byPlayer) {
    if (foodType == FoodType::Coin) {
      PlayFoodSound(FoodType::Coin);
    } else {
      PlayFlyScore(*this, head);
      PlayFoodSound(foodType);
    }
  }
}

void SnakeFood::OnTimeout() {
  isBeEat = true;
  DieTime = -1;
  DiesRadar& radar = SnakeMap::Ins().diesRadar;
  if (dieObj > 0 && radar.Has(dieObj)) radar.Decrement(dieObj);
  if (render) {
    render->PlayFadeOut();
    render = nullptr;
  }
}

void SnakeFood::PlayFlyScore(const SnakeFood& food, const SnakeBody& head) {
  ArenaHost& host = ArenaHost::Ins();
  const int64_t now = host.Now();
  const int base = SnakeConfig::Score(food.fid);
  const int m = host.PropMul5() ? host.ScoreMul() + 10 : host.ScoreMul();
  const int p = base * m + (head.obj && head.obj->botMultiply5 ? base * 5 : 0);
  if (food.foodType == FoodType::DieBody) {
    // Remains come in bursts: sum them and show one pop-up once the sum is worth it.
    if (now - lastDieScoreTime > 1000) tmpDieScore = 0;
    lastDieScoreTime = now;
    tmpDieScore += p;
    if (tmpDieScore <= 100 || now - lastFlyScore <= 200) return;
    lastFlyScore = now;
    host.ShowDieFlyScore(tmpDieScore, head.position);
    tmpDieScore = 0;
    return;
  }
  if (food.foodType == FoodType::Bottle || now - lastFlyScore > 200) {
    lastFlyScore = now;
    host.ShowFlyScore(p, head.position);
  }
}

void SnakeFood::PlayFoodSound(FoodType type) {
  ArenaHost& host = ArenaHost::Ins();
  if (type == FoodType::Coin || type == FoodType::Bottle) {
    host.PlaySound(ArenaSound::Bottle);
    return;
  }
  const int64_t now = host.Now();
  if (now - lastAudioCandy < 100) return;
  lastAudioCandy = now;
  host.PlaySound(ArenaSound::Candy);
}
