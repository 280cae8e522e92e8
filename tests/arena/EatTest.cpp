// Eating reach, what each food credits, power-up timers, and the sprint and toxin cost.
#include <gtest/gtest.h>

#include "ArenaRig.h"

namespace {
// All snakes and all food here sit in or are listed under region 5^5, whose cell spans -5 to 5 on
// both axes, so a test can work with one food list. rig is declared first because members are
// built in declaration order: the arena is set up before map and centre bind to it.
class EatFixture : public ::testing::Test {
 protected:
  ArenaRig rig{31, PlayMold::Endless, false};
  SnakeMap& map = SnakeMap::Ins();
  SnakeRegion& centre = map.Region(SnakeMap::RegionIndex(5, 5));

  // Fixes the head radius at 0.21 so the reach figures below do not depend on how a fresh snake is
  // sized, and sets bodyCount to the real segment count, which the length cap case compares
  // against.
  SnakeObj* Snake(bool player) {
    SnakeObj* s = rig.BuildSnake({0, 0}, player);
    s->PlayStart(true);
    s->head->radius = 0.21f;
    s->bodyCount = int(s->bodies.size());
    return s;
  }
  // Init makes the food known to mapFood, but the region's own list is filled by hand here. The
  // food goes into centre.foods whatever `at` says, so keep positions inside 5^5 or the list and
  // the place disagree.
  SnakeFood* Food(FoodId id, FoodType type, engine::Vec3 at = {0, 0, 0}) {
    SnakeFood* f = SnakeFood::Pool().Spawn();
    f->Init(&centre, id, type, at, false, 0, 1);
    centre.foods.push_back(f);
    return f;
  }
};
}  // namespace

// The reach is the head radius plus 0.2, or plus 1.2 with the magnet, and the food's radius comes
// on top: 0.21 + 0.2 + 0.25 = 0.66 and 0.21 + 1.2 + 0.25 = 1.66. Each case lies 0.01 to one side
// of that limit.
TEST_F(EatFixture, ReachWithAndWithoutMagnet) {
  // Head radius 0.21, food radius 0.25: eaten within 0.66, or 1.66 with the magnet.
  struct Case {
    float distance;
    bool magnet, eaten;
  } cases[] = {{0.65f, false, true}, {0.67f, false, false}, {1.65f, true, true}, {1.67f, true, false}};
  for (const auto& c : cases) {
    SnakeObj* s = Snake(false);
    s->botMagnetic = c.magnet;
    SnakeFood* f = Food(FoodId::Cake, FoodType::Candy, {c.distance, 0, 0});
    // Read before the eating pass: afterwards f is compared only as a pointer and never read
    // through, since an eaten food may no longer hold its old values.
    const int id = f->entityId;
    s->CheckEatFood();
    EXPECT_EQ(!map.mapFood.Contains(id), c.eaten) << c.distance << " magnet " << c.magnet;
    EXPECT_EQ(s->score > 0, c.eaten);
    if (c.eaten) {
      EXPECT_TRUE(std::find(centre.foods.begin(), centre.foods.end(), f) == centre.foods.end());
      EXPECT_TRUE(map.FoodIds(centre.index).empty());
    }
    // Food that was not eaten has to go, or it would leak into the next case: the piece at 0.67
    // lies well within the 1.66 magnet reach that follows. A copy is passed so that centre.foods
    // can shrink during the removal.
    map.RemoveFoodListFromRegion(std::vector<SnakeFood*>(centre.foods.begin(), centre.foods.end()));
    // Relies on this pass's snake being the last entry, so build no second snake inside the loop.
    rig.snakes.pop_back();
    s->isDie = true;
    s->BeDefeated();
  }
}

// EatScore is called directly, so distance plays no part. Score and nutrition follow separate
// rules: botMultiply5 lifts a pumpkin's score from 18 to 108 but leaves its nutrition at 18, while
// the player's score prop lifts both from 10 to 110. Bottles give score only, and botMultiply5
// leaves their 500 alone.
TEST_F(EatFixture, ScoringRules) {
  struct Case {
    const char* what;
    FoodId id;
    FoodType type;
    PlayMold mold;
    bool player, mul5, propMul5, atCap;
    int score, nutrition;
  } cases[] = {
      {"pumpkin endless", FoodId::Pumpkin, FoodType::Candy, PlayMold::Endless, false, false, false, false, 18,
       18},
      {"pumpkin timing", FoodId::Pumpkin, FoodType::Candy, PlayMold::Timing, false, false, false, false, 36,
       36},
      {"pumpkin with x5", FoodId::Pumpkin, FoodType::Candy, PlayMold::Endless, false, true, false, false, 108,
       18},
      {"remains halve nutrition", FoodId::Cake, FoodType::DieBody, PlayMold::Endless, false, false, false,
       false, 10, 5},
      {"bottle", FoodId::BotRadar, FoodType::Bottle, PlayMold::Endless, false, true, false, false, 500, 0},
      {"x5 bottle in timing", FoodId::BotMultiply5, FoodType::Bottle, PlayMold::Timing, false, false, false,
       false, 2000, 0},
      {"at the length cap", FoodId::Bread, FoodType::Candy, PlayMold::Endless, false, false, false, true, 12,
       0},
      {"player with score prop", FoodId::Cake, FoodType::Candy, PlayMold::Endless, true, false, true, false,
       110, 110},
      {"AI ignores the score prop", FoodId::Cake, FoodType::Candy, PlayMold::Endless, false, false, true,
       false, 10, 10},
  };
  for (const auto& c : cases) {
    // The mold of a case only picks this factor; rig.mold itself stays Endless. Timing doubles the
    // pumpkin's 18 to 36.
    rig.scoreMul = c.mold == PlayMold::Timing ? 2 : 1;
    rig.propMul5 = c.propMul5;
    SnakeObj* s = Snake(c.player);
    s->botMultiply5 = c.mul5;
    // Puts the snake exactly at the cap, where food still scores (12 for bread) but no longer
    // feeds.
    if (c.atCap) s->maxBodyLen = s->bodyCount;
    // totalNutrition is not reset, so the check below also relies on a newly built snake starting
    // at 0.
    s->score = s->totalScore = 0;
    SnakeFood* f = Food(c.id, c.type);
    s->EatScore(*f);
    EXPECT_EQ(s->score, c.score) << c.what;
    EXPECT_EQ(s->totalScore, c.score) << c.what;
    EXPECT_EQ(s->totalNutrition, c.nutrition) << c.what;
    if (c.player) {
      EXPECT_EQ(rig.eatNutrition, c.nutrition) << c.what;
    }
    rig.character = nullptr;
  }
}

TEST_F(EatFixture, CoinsAndBottleEffects) {
  SnakeObj* ai = Snake(false);
  ai->EatScore(*Food(FoodId::Coin, FoodType::Coin));
  EXPECT_EQ(ai->score, 0);
  EXPECT_EQ(rig.coins, 0);
  SnakeObj* me = Snake(true);
  const int before = me->score;
  me->EatScore(*Food(FoodId::Coin, FoodType::Coin));
  EXPECT_EQ(rig.coins, 1);
  EXPECT_EQ(me->score, before);

  // Five levels give 8 + 0.8 * 5 = 12 seconds, and the camera widens to 6 until the effect ends.
  rig.botLvl = 5;
  me->EatScore(*Food(FoodId::BotEnlarge, FoodType::Bottle));
  EXPECT_TRUE(me->botEnlarge);
  EXPECT_FLOAT_EQ(me->BotTimeEnlarge, 12);  // 8 + 0.8 per stored level
  EXPECT_FLOAT_EQ(rig.cameraTargetOrtho, 6);
  EXPECT_EQ(rig.shownBots, (std::vector<FoodId>{FoodId::BotEnlarge}));
  ai->EatScore(*Food(FoodId::BotAgility, FoodType::Bottle));
  EXPECT_FLOAT_EQ(ai->BotTimeAgility, 8);  // AI snakes have no upgrades
  ai->EatScore(*Food(FoodId::BotEnlarge, FoodType::Bottle));
  EXPECT_FLOAT_EQ(ai->BotTimeEnlarge, 0);  // enlarging means nothing to an AI
  // Eight seconds are 480 steps at 60 a second; the extra step leaves room for rounding in the
  // summed step times.
  for (int i = 0; i < 8 * 60 + 1; ++i) ai->BottleUpdate();
  EXPECT_FALSE(ai->botAgility);
  for (int i = 0; i < 12 * 60 + 1; ++i) me->BottleUpdate();
  EXPECT_FALSE(me->botEnlarge);
  EXPECT_FLOAT_EQ(rig.cameraTargetOrtho, 3.6f);
}

// Twenty seconds outlast a plain 8 second bottle, so the magnet can only stay on if PropCheck
// keeps renewing it. The first 15 steps are exempt, as the prop need not take hold at once.
TEST_F(EatFixture, MagnetPropNeverLapses) {
  SnakeObj* me = Snake(true);
  rig.propMagic = true;
  for (int i = 0; i < 60 * 20; ++i) {
    me->BottleUpdate();
    me->PropCheck();
    ASSERT_TRUE(i < 15 || me->botMagnetic) << i;
  }
}

// A second of sprint costs OriginalSubScore, and twice that for a snake out of view (20 becomes
// 40). The 0.03 second case would come to 0.6, which truncates to 0, yet 1 is charged: any sprint
// this short still costs a point.
TEST_F(EatFixture, SprintCost) {
  struct Case {
    PlayMold mold;
    float seconds;
    bool visible;
    int cost;
  } cases[] = {{PlayMold::Endless, 0.03f, true, 1},
               {PlayMold::Endless, 1, true, 20},
               {PlayMold::Battle, 1, true, 30},
               {PlayMold::Endless, 1, false, 40}};
  for (const auto& c : cases) {
    rig.mold = c.mold;
    // Static, so shared by every snake and kept from one case to the next; each case has to set
    // it.
    SnakeObj::OriginalSubScore = c.mold == PlayMold::Battle ? 30 : 20;
    SnakeObj* s = Snake(false);
    s->isVisible = c.visible;
    s->score = s->totalScore = 5000;
    s->totalNutrition = 5000;
    s->lastSubScoreCheck = rig.now;
    s->ChangeSpeed(2);
    // Steps that add up exactly, so the truncation of the charge is not blurred by rounding.
    rig.dt = c.seconds >= 1 ? 0.25f : c.seconds;
    const int frames = int(std::lround(c.seconds / rig.dt));
    for (int i = 0; i < frames; ++i) s->SubScoreCheck();
    s->ChangeSpeed(1);
    // rig.now stands still during the loop, so sprint time builds up through dt alone. This jump
    // makes the charge fall due, after the sprint has already ended.
    rig.now += 1001;
    s->SubScoreCheck();
    EXPECT_EQ(5000 - s->score, c.cost) << c.seconds << " visible " << c.visible;
  }
}

// One second of sprint costs 30 against a score of 10: the score stops at 0 and the snake dies.
// The second half uses a fresh snake for the toxin clock.
TEST_F(EatFixture, BattleCostKillsAtZeroAndToxinAfterTenSeconds) {
  rig.mold = PlayMold::Battle;
  SnakeObj::OriginalSubScore = 30;
  SnakeObj* s = Snake(false);
  s->score = 10;
  s->totalScore = 1000;
  s->totalNutrition = 1000;
  s->lastSubScoreCheck = rig.now;
  s->subScoreTime = 1;
  rig.now += 1001;
  s->SubScoreCheck();
  EXPECT_EQ(s->score, 0);
  EXPECT_TRUE(s->isDie);

  SnakeObj* t = Snake(false);
  // Far more than any cost could use up, so only the toxin can kill this snake.
  t->score = t->totalScore = 100000;
  rig.safeArea = {{100, 100}, {10, 10}};  // the head is outside
  // 590 steps are about 9.8 seconds, just short of the limit; the 602 after the reset are just
  // over 10.
  for (int i = 0; i < 590; ++i) t->SubScoreCheck();
  EXPECT_FALSE(t->isDie);
  EXPECT_TRUE(t->isInToxin);
  rig.safeArea = {{0, 0}, {10, 10}};
  t->SubScoreCheck();  // one step inside resets the count
  EXPECT_FLOAT_EQ(t->timeToxin, 0);
  rig.safeArea = {{100, 100}, {10, 10}};
  for (int i = 0; i < 602; ++i) t->SubScoreCheck();
  EXPECT_TRUE(t->isDie);
}
