// Regions and their food: placement per border code, the initial fill, replacements, time-outs,
// remains of dead snakes, and the player's pop-ups and sounds.
#include <gtest/gtest.h>

#include <set>

#include "ArenaRig.h"
#include "engine/core/Log.h"

namespace {
class FoodFixture : public ::testing::Test {
 protected:
  ArenaRig rig{21, PlayMold::Endless, false};
  SnakeMap& map = SnakeMap::Ins();
  SnakeRegion& R(int i, int j) { return map.Region(SnakeMap::RegionIndex(i, j)); }
  // Runs the region steps only (no snakes) with the rig's clock for `seconds`.
  void RegionFrames(float seconds) {
    const int n = int(seconds * 60);
    for (int k = 0; k < n; ++k) rig.Frame();
  }
};

int Quarter(const SnakeRegion& r, engine::Vec3 p) {
  const float dx = p.x - r.centre.x, dy = p.y - r.centre.y;
  if (dy >= 1) return dx < -1 ? 0 : (dx > 1 ? 1 : -1);
  if (dy <= -1) return dx > 1 ? 2 : (dx < -1 ? 3 : -1);
  return -1;
}
}  // namespace

TEST_F(FoodFixture, PlacementStaysInTheAllowedQuartersPerBorderCode) {
  struct Case {
    int i, j;
    std::set<int> quarters;
  } cases[] = {{5, 5, {0, 1, 2, 3}}, {5, 10, {2, 3}}, {5, 0, {0, 1}}, {0, 5, {1, 2}}, {10, 5, {0, 3}},
               {0, 10, {2}},         {10, 10, {3}},   {10, 0, {0}},   {0, 0, {1}}};
  for (const auto& c : cases) {
    SnakeRegion& r = R(c.i, c.j);
    std::set<int> seen;
    for (int k = 0; k < 200; ++k) r.BuildRdmFood();
    for (const SnakeFood* f : r.foods) {
      const int q = Quarter(r, f->position);
      ASSERT_NE(q, -1) << r.name;
      seen.insert(q);
      EXPECT_LE(std::fabs(f->position.x - (r.centre.x + SnakeRegion::Block[size_t(q)].x)), 1.5f);
      EXPECT_LE(std::fabs(f->position.y - (r.centre.y + SnakeRegion::Block[size_t(q)].y)), 1.5f);
      EXPECT_EQ(f->region, &r);
      EXPECT_TRUE(map.mapFood.Contains(f->entityId));
    }
    EXPECT_EQ(seen, c.quarters) << r.name;
  }
}

TEST_F(FoodFixture, KindsAreMostlyCandyWithSomeBottlesAndCoins) {
  SnakeRegion& r = R(5, 5);
  for (int k = 0; k < 3000; ++k) r.BuildRdmFood();
  int bottles = 0, coins = 0;
  for (const SnakeFood* f : r.foods) {
    const int v = int(f->fid);
    if (f->foodType == FoodType::Bottle) {
      EXPECT_GE(v, 16);
      ++bottles;
    } else if (f->foodType == FoodType::Coin) {
      EXPECT_EQ(f->fid, FoodId::Coin);
      ++coins;
    } else {
      EXPECT_EQ(f->foodType, FoodType::Candy);
      EXPECT_LE(v, 14);
    }
    EXPECT_EQ(f->radius, rig.foodRadius);
  }
  EXPECT_NEAR(bottles, 90, 35);  // 3 in 100
  EXPECT_NEAR(coins, 30, 20);    // 1 in 100
}

TEST_F(FoodFixture, InitialFillAndRefillTowardTarget) {
  for (auto& r : map.regions) r->BuildOriginal();
  EXPECT_EQ(R(5, 5).foods.size(), 8u);
  EXPECT_EQ(R(5, 10).foods.size(), 4u);
  EXPECT_EQ(R(0, 0).foods.size(), 2u);
  // One replacement is scheduled per half-second check while below target; each is due 2-8 s
  // later, so after a minute the regions are full.
  RegionFrames(1.1f);
  EXPECT_EQ(R(5, 5).beEatList.size(), 2u);
  RegionFrames(60);
  EXPECT_EQ(R(5, 5).foods.size(), 16u);
  EXPECT_EQ(R(0, 0).foods.size(), 4u);
  EXPECT_EQ(R(0, 10).foods.size(), 4u);
}

TEST_F(FoodFixture, FullRegionSchedulesNothingAndRemainsBlockTheCheck) {
  SnakeRegion& full = R(5, 5);
  for (int k = 0; k < 17; ++k) full.BuildRdmFood();
  SnakeRegion& waiting = R(3, 3);
  waiting.bodies.push_back({waiting.centre, 0, rig.now + 10000, 1, 99});
  RegionFrames(3);
  EXPECT_TRUE(full.beEatList.empty());
  EXPECT_TRUE(waiting.beEatList.empty());  // no replacement check while remains wait
  EXPECT_TRUE(waiting.foods.empty());
}

TEST_F(FoodFixture, SnakeRemainsCountsHatchAndLifetimes) {
  SnakeObj* s = rig.BuildSnake({-20, -20});
  s->PlayStart(true);
  map.AddSnakeFood(*s);
  // Segments 0, 2, 4, 6 and 8 leave 2 or 3 pieces each.
  const DiesRadar::Entry* e = map.diesRadar.Find(s->BuildIndex);
  ASSERT_NE(e, nullptr);
  EXPECT_GE(e->count, 10);
  EXPECT_LE(e->count, 15);
  SnakeRegion& r = *map.RegionByName("3^3");
  ASSERT_EQ(int(r.bodies.size()), e->count);
  for (const SnakeDieBody& d : r.bodies) {
    EXPECT_EQ(d.dieObj, s->BuildIndex);
    // An AI snake's remains wait 150 ms, then 100-500 ms more for the inner piece.
    if (d.floor == 0) {
      EXPECT_GE(d.delay, rig.now + 250);
      EXPECT_LE(d.delay, rig.now + 650);
    }
  }
  // The outer pieces wait up to 150 + 500 + 850 + 1150 ms.
  RegionFrames(2.7f);
  EXPECT_TRUE(r.bodies.empty());
  ASSERT_EQ(int(r.foods.size()), e->count);
  for (const SnakeFood* f : r.foods) {
    EXPECT_EQ(f->foodType, FoodType::DieBody);
    EXPECT_EQ(f->dieObj, s->BuildIndex);
    const int64_t life = f->DieTime - rig.now;
    EXPECT_GT(life, 24000);
    EXPECT_LT(life, 50001);
  }
  // Remains time out: each lowers the counter, none is replaced.
  const int before = e->count;
  SnakeFood* first = r.foods.front();
  first->DieTime = rig.now;
  RegionFrames(0.05f);
  EXPECT_EQ(map.diesRadar.Find(s->BuildIndex)->count, before - 1);
  EXPECT_EQ(int(r.foods.size()), before - 1);
  EXPECT_TRUE(r.beEatList.empty());
}

TEST_F(FoodFixture, SegmentWithoutRegionLeavesNoRemains) {
  SnakeObj* s = rig.BuildSnake({0, 0});
  std::vector<std::string> lines;
  engine::Log::SetSink([&](engine::Log::Level, std::string_view l) { lines.emplace_back(l); });
  for (SnakeBody& b : s->bodies) map.RemoveSnakeFromRegion(b);
  map.AddSnakeFood(*s);
  engine::Log::SetSink({});
  EXPECT_EQ(map.diesRadar.Find(s->BuildIndex)->count, 0);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "AddSnakeFood ------EMPTY REGION-----"), 9);
}

TEST_F(FoodFixture, RemainsPopUpSumsBurstsAndCandySoundIsThrottled) {
  SnakeObj* me = rig.BuildSnake({0, 0}, true);
  SnakeRegion& r = R(5, 5);
  rig.now = 5000;
  // Five pieces of remains of score 10 within a second: nothing shows until the sum passes 100.
  for (int k = 0; k < 11; ++k) {
    SnakeFood* f = SnakeFood::Pool().Spawn();
    f->Init(&r, FoodId::Cake, FoodType::DieBody, r.centre, false, 0, 1);
    rig.now += 50;
    f->OnBeEat(*me->head, true);
    if (k < 10) {
      EXPECT_TRUE(rig.dieFlyScores.empty()) << k;
    }
  }
  ASSERT_EQ(rig.dieFlyScores.size(), 1u);
  EXPECT_EQ(rig.dieFlyScores[0], 110);
  // 11 candy-class sounds 50 ms apart: one per 100 ms.
  EXPECT_EQ(rig.candySounds, 6);
  // Bottles always show their pop-up; a coin plays the bottle sound and shows none.
  SnakeFood* bottle = SnakeFood::Pool().Spawn();
  bottle->Init(&r, FoodId::BotRadar, FoodType::Bottle, r.centre, false, 0, 1);
  bottle->OnBeEat(*me->head, true);
  SnakeFood* coin = SnakeFood::Pool().Spawn();
  coin->Init(&r, FoodId::Coin, FoodType::Coin, r.centre, false, 0, 1);
  coin->OnBeEat(*me->head, true);
  EXPECT_EQ(rig.flyScores, (std::vector<int>{500}));
  EXPECT_EQ(rig.bottleSounds, 2);
  // Eaten food other than remains schedules a replacement.
  EXPECT_EQ(r.beEatList.size(), 2u);
}
