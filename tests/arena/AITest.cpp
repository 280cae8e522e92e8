// AI decisions with a seeded generator: timing, threat reactions, edges, food, attacks,
// wandering.
#include <gtest/gtest.h>

#include <algorithm>

#include "ArenaRig.h"
#include "arena/ThreatReplay.h"

namespace {
class AIFixture : public ::testing::Test {
 protected:
  ArenaRig rig{51, PlayMold::Endless, false};
  SnakeMap& map = SnakeMap::Ins();

  SnakeItem Record() {
    SnakeItem it;
    it.nutrition = 500;
    it.maxBody = 200;
    it.judgeRadius = 3;
    it.safeRadius = 0.3f;
    it.minMove = {0, 0};
    it.maxMove = {10, 10};
    it.avoidWeight =
        std::make_shared<std::vector<engine::Vec2i>>(std::vector<engine::Vec2i>{{0, 50}, {1, 30}, {2, 20}});
    it.avoidParam = std::make_shared<std::vector<engine::Vec2>>(std::vector<engine::Vec2>{{1.5f, 0}, {2, 3}});
    it.attackProb = 0;
    it.attackCD = 5;
    return it;
  }
  // An AI snake in view, unshielded, with a decision due.
  SnakeObj* AI(engine::Vec3 at, const SnakeItem& item) {
    SnakeObj* s = rig.BuildSnake(at);
    s->Init(item);
    s->PlayStart(true);
    s->isShield = false;
    s->SetVisible(true);
    Settle(*s);
    s->deltaUpdate = s->UpdateInterval;
    return s;
  }
  SnakeObj* Other(engine::Vec3 at, bool player = false) {
    SnakeObj* s = rig.BuildSnake(at, player);
    s->PlayStart(true);
    s->isShield = false;
    Settle(*s);
    return s;
  }
  void Settle(SnakeObj& s) {
    for (SnakeBody& b : s.bodies) {
      b.radius = s.localScale.x * SnakeObj::BodyRadiusMul;
      map.RefreshBodyRegion(b);
    }
  }
};
}  // namespace

TEST_F(AIFixture, DecisionRateByLevelAndView) {
  SnakeObj* s = AI({0, 0}, Record());
  ASSERT_EQ(s->lvl, 1);
  s->deltaUpdate = 0;
  std::vector<int> due;
  for (int f = 1; f <= 60; ++f)
    if (s->LvlUpdate(true)) due.push_back(f);
  EXPECT_EQ(due, (std::vector<int>{17, 33, 50}));  // every 0.275 s
  s->deltaUpdate = 0;
  int first = 0;
  for (int f = 1; f <= 60 && !first; ++f)
    if (s->LvlUpdate(false)) first = f;
  EXPECT_EQ(first, 25);  // 1.5 x 0.275 s out of view
}

TEST_F(AIFixture, ThreatWithinTheSafeGapGetsNoReaction) {
  SnakeObj* s = AI({0, 0}, Record());
  s->targetAngle = 33;
  Other({0.5f, 0.2f});  // gap 0.5 - 2 x 0.21 < 0.3 safe
  s->AIUpdate();
  EXPECT_FLOAT_EQ(s->targetAngle, 33);
  EXPECT_FLOAT_EQ(s->speed, SnakeObj::OriginalSpeed);
}

TEST_F(AIFixture, ThreatFromAnotherAITurnsStraightAway) {
  SnakeObj* s = AI({0, 0}, Record());
  Other({2, 0});  // gap about 1.6: reacted to
  s->AIUpdate();
  EXPECT_NEAR(s->targetAngle, 270, 1e-3f);  // away toward -x
}

TEST_F(AIFixture, WeightedReactionsToThePlayer) {
  int seen[3] = {0, 0, 0};
  for (int k = 0; k < 200; ++k) {
    SnakeObj* s = AI({0, 0}, Record());
    s->targetAngle = 33;
    engine::Rng peek = engine::Random::rng();
    const int c = peek.Range(0, 100);
    s->AvoidSnake(*s->head, {0, 1}, 1);
    if (c < 50) {  // keep the course
      EXPECT_FLOAT_EQ(s->targetAngle, 33) << c;
      EXPECT_FLOAT_EQ(s->speed, SnakeObj::OriginalSpeed) << c;
      ++seen[0];
    } else if (c < 80) {  // sprint away
      EXPECT_NEAR(s->targetAngle, 180, 1e-3f) << c;
      EXPECT_FLOAT_EQ(s->speed, 7) << c;
      ++seen[1];
    } else {  // turn away and widen the safe range for a while
      EXPECT_NEAR(s->targetAngle, 180, 1e-3f) << c;
      EXPECT_FLOAT_EQ(s->tmpSafeRange, 0.3f + 2) << c;
      EXPECT_FLOAT_EQ(s->speed, SnakeObj::OriginalSpeed) << c;
      ++seen[2];
    }
    EXPECT_EQ(s->moveTarget, engine::Vec3{});
    rig.snakes.pop_back();
    s->isDie = true;
    s->BeDefeated();
  }
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[2], 0);
}

TEST_F(AIFixture, SprintAndWideningEndLater) {
  SnakeItem it = Record();
  it.avoidWeight = std::make_shared<std::vector<engine::Vec2i>>(std::vector<engine::Vec2i>{{1, 10}});
  SnakeObj* s = AI({0, 0}, it);
  rig.gameTime = 10;
  s->AvoidSnake(*s->head, {1, 0}, 1);
  EXPECT_FLOAT_EQ(s->speed, 7);
  ArenaDelays::Run(11.4f);
  EXPECT_FLOAT_EQ(s->speed, 7);
  ArenaDelays::Run(11.5f);  // 1.5 s after the reaction
  EXPECT_FLOAT_EQ(s->speed, SnakeObj::OriginalSpeed);
  s->SafeRadiusAdd();
  EXPECT_FLOAT_EQ(s->tmpSafeRange, 2.3f);
  ArenaDelays::Run(12.9f);
  EXPECT_FLOAT_EQ(s->tmpSafeRange, 2.3f);
  ArenaDelays::Run(13);
  EXPECT_FLOAT_EQ(s->tmpSafeRange, 0.3f);
  // A call whose snake object went back to the pool does nothing to its next life.
  rig.snakes.pop_back();
  s->isDie = true;
  s->BeDefeated();
  ArenaDelays::Post(20, ArenaDelays::Kind::SprintEnd, s);
  rig.gameTime = 13;
  rig.Frames(5 * 60 + 2);  // the rebirth has read the dead snake and handed it back
  SnakeObj* next = rig.BuildSnake({5, 5});
  ASSERT_EQ(next, s);  // the pool hands the same object out again
  next->ChangeSpeed(2);
  ArenaDelays::Run(40);
  EXPECT_FLOAT_EQ(next->speed, 7);
}

TEST_F(AIFixture, EdgeTurnsBackInside) {
  struct Case {
    engine::Vec3 at;
    float heading;
  } cases[] = {{{52, 0, 0}, 270}, {{52, 52, 0}, -45}, {{-52, 0, 0}, 90}, {{0, -52, 0}, 180}};
  for (const auto& c : cases) {
    SnakeObj* s = AI(c.at, Record());
    s->AIUpdate();
    EXPECT_NEAR(s->targetAngle, c.heading, 1e-3f) << c.at.x << "," << c.at.y;
  }
}

TEST_F(AIFixture, ChasesRemainsAndBottlesUnlessHuge) {
  SnakeRegion& r = map.Region(SnakeMap::RegionIndex(5, 5));
  SnakeFood* bottle = SnakeFood::Pool().Spawn();
  bottle->Init(&r, FoodId::BotAgility, FoodType::Bottle, {2, 0, 0}, false, 0, 1);
  r.foods.push_back(bottle);
  SnakeFood* candy = SnakeFood::Pool().Spawn();
  candy->Init(&r, FoodId::Apple, FoodType::Candy, {0, -1, 0}, false, 0, 1);
  r.foods.push_back(candy);
  SnakeObj* s = AI({0, 0}, Record());
  s->AIUpdate();
  EXPECT_EQ(s->feastFood, bottle);  // ordinary food is never chased
  EXPECT_NEAR(s->targetAngle, 90, 1e-3f);
  EXPECT_FLOAT_EQ(s->speed, 7);
  SnakeObj* big = AI({0, 0.5f}, Record());
  big->maxBodyLen = 1000;
  big->AddBody(257 - 9);
  big->deltaUpdate = big->UpdateInterval;
  rig.snakes.erase(std::find(rig.snakes.begin(), rig.snakes.end(), s));
  s->isDie = true;
  s->BeDefeated();
  big->AIUpdate();
  EXPECT_EQ(big->feastFood, nullptr);
}

TEST_F(AIFixture, AttackTakesTheTargetsHeadingAndRespectsTheCooldown) {
  SnakeItem it = Record();
  it.attackProb = 100;
  it.avoidWeight = std::make_shared<std::vector<engine::Vec2i>>(std::vector<engine::Vec2i>{{0, 10}});
  SnakeObj* me = Other({2, 0}, true);
  me->head->angles.z = 200;
  const engine::Vec2 d = engine::Mathf::HeadingDir(200);
  me->direction({d.x, d.y, 0});
  SnakeObj* s = AI({0, 0}, it);
  rig.now = 100000;
  s->AvoidJudge(*me->head, {-2, 0}, 1.5f);
  EXPECT_NEAR(engine::Mathf::DeltaAngle(s->targetAngle, 200), 0, 1e-3f);
  EXPECT_FLOAT_EQ(s->speed, 7);
  EXPECT_EQ(s->lastAttack, 100000);
  s->ChangeSpeed(1);
  s->targetAngle = 5;
  rig.now += 4999;
  s->AvoidJudge(*me->head, {-2, 0}, 1.5f);  // within the cooldown: the reaction instead (keep)
  EXPECT_FLOAT_EQ(s->targetAngle, 5);
  EXPECT_EQ(s->lastAttack, 100000);
  rig.now += 1;
  s->AvoidJudge(*me->head, {-2, 0}, 1.5f);
  EXPECT_EQ(s->lastAttack, 105000);
}

TEST_F(AIFixture, WanderingInsideItsBlock) {
  SnakeItem it = Record();
  it.minMove = {8, 8};
  it.maxMove = {9, 9};  // x and y from 25 to 45
  SnakeObj* s = AI({0, 0}, it);
  s->deltaDirChg = -1;
  s->CheckRandomMove(*s);
  EXPECT_GE(s->moveTarget.x, 25);
  EXPECT_LE(s->moveTarget.x, 45);
  EXPECT_GE(s->moveTarget.y, 25);
  EXPECT_LE(s->moveTarget.y, 45);
  EXPECT_NEAR(s->targetAngle, SnakeObj::Vector2Dir(s->moveTarget.xy()), 1e-3f);
  // Arrived: the target is dropped and random courses start.
  s->head->position = s->moveTarget + engine::Vec3{1, 1, 0};
  s->CheckRandomMove(*s);
  EXPECT_EQ(s->moveTarget, engine::Vec3{});
  EXPECT_GT(s->deltaDirChg, 0);
}

// The threat choice without sorting agrees with the plain replay: keep the segments no
// farther than the farthest in reach, sort by region and stamp, and take the last one that
// lowered the running nearest while within reach.
TEST(ThreatReplay, AgreesWithSortingAndReplaying) {
  engine::Rng rng(77);
  std::vector<SnakeBody> segs(64);
  int threats = 0, none = 0;
  for (int trial = 0; trial < 20000; ++trial) {
    const float reach = rng.Range(0.5f, 4.f);
    std::vector<NearSegment> near;
    const int regions = rng.Range(1, 5);
    uint64_t stamp = 1;
    float farthest = -1;
    for (int k = 0; k < regions; ++k) {
      const int count = rng.Range(0, 12);
      const size_t first = near.size();
      for (int i = 0; i < count; ++i) {
        SnakeBody& seg = segs[near.size() % segs.size()];
        seg.radius = rng.Range(0.1f, 1.f);
        // Coarse distances, so equal ones are common.
        const float m = float(rng.Range(0, 40)) * 0.25f;
        stamp += uint64_t(rng.Range(1, 4));
        near.push_back({k, stamp, m, &seg, {m, 0}});
        if (m < reach + seg.radius) farthest = std::max(farthest, m);
      }
      // A region's list is in no particular order.
      for (size_t i = near.size(); i > first + 1; --i)
        std::swap(near[i - 1], near[first + size_t(rng.Range(0, int(i - first)))]);
    }
    std::vector<NearSegment> sorted;
    for (const NearSegment& n : near)
      if (n.m <= farthest) sorted.push_back(n);
    std::sort(sorted.begin(), sorted.end(), [](const NearSegment& a, const NearSegment& b) {
      return a.region != b.region ? a.region < b.region : a.stamp < b.stamp;
    });
    const SnakeBody* want = nullptr;
    float running = 20;
    for (const NearSegment& n : sorted) {
      if (n.m < running) {
        running = n.m;
        if (n.m < reach + n.seg->radius) want = n.seg;
      }
    }
    // Every entry has a segment of its own, so the segment names the entry.
    const NearSegment* got = ReplayThreat(near, farthest, reach);
    ASSERT_EQ(got ? got->seg : nullptr, want) << "trial " << trial;
    (want ? threats : none) += 1;
  }
  EXPECT_GT(threats, 5000);
  EXPECT_GT(none, 500);
}
