// Collisions and bounds, kill credit, defeat, and the shield.
#include <gtest/gtest.h>

#include "ArenaRig.h"

namespace {
class DieFixture : public ::testing::Test {
 protected:
  ArenaRig rig{41, PlayMold::Endless, false};
  SnakeMap& map = SnakeMap::Ins();
  // An unshielded snake in view at `at` (segments above it, 0.12 apart), with the
  // segment radius of its starting scale as the first move would set it.
  SnakeObj* Snake(engine::Vec3 at, bool player = false, const char* name = nullptr) {
    SnakeObj* s = rig.BuildSnake(at, player);
    s->PlayStart(true);
    s->isShield = false;
    s->SetVisible(true);
    for (SnakeBody& b : s->bodies) {
      b.radius = s->localScale.x * SnakeObj::BodyRadiusMul;
      map.RefreshBodyRegion(b);
    }
    if (name) s->roleName = name;
    return s;
  }
};
}  // namespace

TEST_F(DieFixture, PlayerWinsHeadOnAndLosesToABody) {
  SnakeObj* me = Snake({0, 0}, true);
  SnakeObj* ai = Snake({0.1f, 0}, false, "Viper");
  me->CheckDie();
  EXPECT_TRUE(ai->isDie);
  EXPECT_FALSE(me->isDie);
  EXPECT_EQ(rig.kills, 1);

  SnakeObj* me2 = Snake({10, 0.6f}, true);
  Snake({10, 0}, false, "Cobra");  // its segment 5 lies at y = 0.6
  me2->CheckDie();
  EXPECT_TRUE(me2->isDie);
  EXPECT_EQ(rig.tipBeKill, "Cobra");
  EXPECT_EQ(rig.kills, 1);
}

TEST_F(DieFixture, ShieldPropHidesTheKillTip) {
  rig.propDun = true;
  SnakeObj* me = Snake({10, 0.6f}, true);
  Snake({10, 0}, false, "Cobra");
  me->CheckDie();
  EXPECT_TRUE(me->isDie);
  EXPECT_TRUE(rig.tipBeKill.empty());
  // The driver then saves the player: a 4-second visible shield.
  me->isDie = false;
  me->OnDunOver();
  EXPECT_TRUE(me->isShield);
  EXPECT_FLOAT_EQ(me->shieldTime, 4);
  EXPECT_NE(me->shield, nullptr);
  EXPECT_TRUE(me->isGlow);
}

TEST_F(DieFixture, AIRunningIntoThePlayerCreditsThePlayer) {
  Snake({0, 0}, true);
  SnakeObj* ai = Snake({0.05f, 0.6f});  // its head on the player's segment 5
  ai->CheckDie();
  EXPECT_TRUE(ai->isDie);
  EXPECT_EQ(rig.kills, 1);
}

TEST_F(DieFixture, ShieldsPassThroughButNotPastTheBounds) {
  SnakeObj* a = Snake({0, 0});
  SnakeObj* b = Snake({0.05f, 0.6f});
  a->isShield = true;  // b passes through a shielded snake
  b->CheckDie();
  EXPECT_FALSE(b->isDie);
  a->isShield = false;
  b->isShield = true;  // a shielded snake passes through others
  b->CheckDie();
  EXPECT_FALSE(b->isDie);
  SnakeObj* out = Snake({54.6f, 0});
  out->isShield = true;
  out->CheckDie();
  EXPECT_TRUE(out->isDie);
}

TEST_F(DieFixture, OffScreenAISparedWhileManyRemainsLie) {
  Snake({0, 0});
  SnakeObj* b = Snake({0.05f, 0.6f});
  b->isVisible = false;
  for (int k = 1; k <= 8; ++k) map.diesRadar.Set(1000 + k, 20, {});
  b->CheckDie();
  EXPECT_FALSE(b->isDie);
  map.diesRadar.RemoveAtMost(100);
  map.diesRadar.Set(1, 20, {});
  b->CheckDie();
  EXPECT_TRUE(b->isDie);
}

TEST_F(DieFixture, OfTwoTouchingSnakesTheOneUpdatedFirstDies) {
  SnakeObj* a = Snake({0, 0});
  SnakeObj* b = Snake({0.05f, 0.05f});
  a->targetAngle = b->targetAngle = 0;
  rig.Frame();
  EXPECT_EQ(rig.defeated, 1);
  EXPECT_TRUE(a->isDie);
  EXPECT_FALSE(b->isDie);
  ASSERT_EQ(rig.snakes.size(), 1u);
  EXPECT_EQ(rig.snakes[0], b);
}

TEST_F(DieFixture, DefeatClearsTheIndexAndReleasesSegments) {
  SnakeObj* me = Snake({-20, 0}, true);
  SnakeObj* ai = Snake({20, 0});
  std::vector<int> myIds, aiIds;
  for (const SnakeBody& b : me->bodies) myIds.push_back(b.entityId);
  for (const SnakeBody& b : ai->bodies) aiIds.push_back(b.entityId);
  me->isDie = ai->isDie = true;
  rig.Frame();
  EXPECT_EQ(rig.characterDefeated, 1);
  EXPECT_EQ(rig.character, nullptr);
  for (int id : myIds) EXPECT_FALSE(map.mapSnake.Contains(id));
  for (int id : aiIds) EXPECT_FALSE(map.mapSnake.Contains(id));
  for (int r = 0; r < SnakeMap::kRegionCount; ++r) EXPECT_TRUE(map.SnakeIds(r).empty());
  // Remains are queued for both: the player's without delay, the AI's 150 ms later.
  EXPECT_TRUE(map.diesRadar.Has(me->BuildIndex));
  EXPECT_TRUE(map.diesRadar.Has(ai->BuildIndex));
  // The AI snake's segments stay for its death flash, then go.
  EXPECT_EQ(ai->bodies.size(), 9u);
  EXPECT_FLOAT_EQ(ai->dieTime, rig.gameTime);
  rig.Frames(10);
  EXPECT_TRUE(ai->bodies.empty());
}

// A region lists its segments by side of its centre line, and a head well to one side
// scans only that side: a segment that crossed the line while staying inside its region
// must be listed on its new side. Column 5's line is x = 0, where the player starts.
TEST_F(DieFixture, SegmentThatCrossedItsRegionsCentreLineStillKills) {
  SnakeObj* a = Snake({-4, 20});
  a->AddBody(18);
  a->head->angles.z = a->targetAngle = 90;
  a->direction({1, 0, 0});
  for (int i = 0; i < 300 && a->head->position.x < 4; ++i) a->Move();
  const SnakeBody* crossed = nullptr;
  for (const SnakeBody& b : a->bodies)
    if (b.index >= 2 && b.position.x > 1.4f && b.position.x < 2.2f) crossed = &b;
  ASSERT_NE(crossed, nullptr);
  // Inside region 5^7 all along, so the follow rule kept its registration.
  ASSERT_EQ(crossed->nodeCount, 1);
  ASSERT_EQ(crossed->nodes[0], SnakeMap::RegionIndex(5, 7));
  ASSERT_GT(a->head->position.x - crossed->position.x, 1.f);
  SnakeObj* b = Snake({crossed->position.x, crossed->position.y + 0.3f});
  b->CheckDie();
  EXPECT_TRUE(b->isDie);
}

TEST_F(DieFixture, ShieldCountsDownInEveryFrame) {
  SnakeObj* s = rig.BuildSnake({0, 0});
  s->PlayStart(true);
  EXPECT_TRUE(s->isShield);
  EXPECT_NE(s->shield, nullptr);
  rig.allVisible = false;
  rig.camera = {40, 40};  // out of view: the countdown still runs every frame
  rig.Frames(239);
  EXPECT_TRUE(s->isShield);
  rig.Frames(2);
  EXPECT_FALSE(s->isShield);
  EXPECT_EQ(s->shield, nullptr);
  EXPECT_FALSE(s->isGlow);
}
