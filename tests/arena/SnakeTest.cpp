// Snakes as moving, growing chains: the growth tables and rules, the follow rule, steering,
// the level rule, the frame stride of hidden snakes.
#include <gtest/gtest.h>

#include "ArenaRig.h"

namespace {
// GoogleTest builds a fresh fixture for each TEST_F, so every test gets its own rig; the static
// growth tables of SnakeObj are shared by all of them.
class SnakeFixture : public ::testing::Test {
 protected:
  ArenaRig rig{11, PlayMold::Endless, false};
  SnakeObj* Snake(engine::Vec3 at = {0, 0, 0}) { return rig.BuildSnake(at); }
};

// Heads the snake exactly along `degrees` without a turning step.
void Aim(SnakeObj& s, float degrees) {
  // The head angle, the target angle and the direction vector are set together, so the next
  // steering step finds no difference to turn through. Heading 0 points to -y and 90 to +x.
  s.head->angles.z = s.targetAngle = degrees;
  const engine::Vec2 d = engine::Mathf::HeadingDir(degrees);
  s.direction({d.x, d.y, 0});
}
}  // namespace

TEST(GrowthTables, NutritionAndScaleColumns) {
  SnakeObj::InitGrowUp();
  const auto& N = SnakeObj::GrowUpNutrition;
  const auto& S = SnakeObj::GrowUpScale;
  ASSERT_EQ(N.size(), 38u);
  ASSERT_EQ(S.size(), 38u);
  // The first five costs rise by 18 (18, 36, 54, 72, 90), then entry 5 jumps to 342, which is also
  // the first entry that adds scale.
  const int head[] = {18, 36, 54, 72, 90, 342, 367, 399, 438, 484, 538, 599, 667, 742, 824, 914};
  for (size_t i = 0; i < std::size(head); ++i) EXPECT_EQ(N[i], head[i]) << "entry " << i;
  EXPECT_EQ(N[37], 4707);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(S[size_t(i)], 0.f);
  EXPECT_FLOAT_EQ(S[5], 0.005f);
  EXPECT_FLOAT_EQ(S[6], 0.007f);
  EXPECT_NEAR(S[37], 0.069f, 1e-6f);
  for (size_t i = 6; i < 38; ++i) EXPECT_GT(N[i], N[i - 1]);
  SnakeObj::InitGrowUp();  // filling again replaces, never appends
  EXPECT_EQ(SnakeObj::GrowUpNutrition.size(), 38u);
}

TEST_F(SnakeFixture, NewSnakeIsALineAboveItsHead) {
  SnakeObj* s = Snake({3, 4});
  ASSERT_EQ(s->bodies.size(), 9u);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(s->bodies[size_t(i)].index, i);
    EXPECT_FLOAT_EQ(s->bodies[size_t(i)].position.x, 3);
    // The line is laid out at rest spacing: with the head at y = 4, segment 8 sits at 4 + 0.12 * 8
    // = 4.96.
    EXPECT_FLOAT_EQ(s->bodies[size_t(i)].position.y, 4 + 0.12f * float(i));
  }
  EXPECT_EQ(s->head, &s->bodies[0]);
  // Build indices are 400 sort values apart, counted up from -32768, so index 2 starts at -31968.
  EXPECT_EQ(s->HeadSort, s->BuildIndex * 400 - 32768);
}

TEST_F(SnakeFixture, GrowthRules) {
  // Segments come in blocks of nine, and growth pays the entry at segments / 9 - 1: 54 segments
  // pay entry 5, and 400 - 342 leaves 58. Shrinking repays the entry below that one: 27 segments
  // repay entry 1, so -40 + 36 = -4. The remaining debt of 4 sheds no further block in the same
  // call.
  struct Case {
    int segments, nutrition;
    int wantSegments, wantNutrition;
    float wantScaleGain;
  } cases[] = {
      {9, 17, 9, 17, 0},                  // not enough for the first block
      {9, 18, 18, 0, 0},                  // block 0: nine more segments, no scale
      {54, 400, 63, 58, 0.005f * 1.28f},  // block 5 costs 342 and raises the scale
      {9, -20, 9, -2, 0},                 // repays 18 but may not drop below 8 segments
      {27, -40, 18, -4, 0},               // repays block 1 (36) and sheds nine
  };
  for (const auto& c : cases) {
    SnakeObj* s = Snake();
    // A built snake already has nine segments, so only the difference is added.
    if (c.segments > 9) s->AddBody(c.segments - 9);
    s->nutrition = c.nutrition;
    const float before = s->targetScale;
    s->JudgeGrowUp();
    EXPECT_EQ(int(s->bodies.size()), c.wantSegments) << c.segments << "/" << c.nutrition;
    EXPECT_EQ(s->nutrition, c.wantNutrition) << c.segments << "/" << c.nutrition;
    EXPECT_NEAR(s->targetScale - before, c.wantScaleGain, 1e-6f) << c.segments << "/" << c.nutrition;
  }
}

TEST_F(SnakeFixture, SprintHoldsGrowthBackUntilItEnds) {
  SnakeObj* s = Snake();
  s->ChangeSpeed(2);
  EXPECT_FLOAT_EQ(s->speed, 7);
  s->nutrition = 40;
  s->JudgeGrowUp();
  EXPECT_EQ(s->bodies.size(), 9u);
  // Going back to normal speed runs the growth rule by itself; the test makes no second call to
  // JudgeGrowUp.
  s->ChangeSpeed(1);
  EXPECT_EQ(s->bodies.size(), 18u);  // block 0 costs 18; block 1 (36) is more than the 22 left
  EXPECT_EQ(s->nutrition, 40 - 18);
}

TEST_F(SnakeFixture, ScaleOnlyGrowsInHalfSecondSteps) {
  SnakeObj* s = Snake();
  s->PlayStart(true);
  s->targetScale = 0.3f;
  s->CheckChangeSize();
  EXPECT_FLOAT_EQ(s->localScale.x, 0.21f);  // first call only starts the interval
  // Thirty frames of 1/60 s fill the half second. The scale then rises by a single step of 0.005,
  // although the target of 0.3 is much further away.
  for (int i = 0; i < 30; ++i) s->CheckChangeSize();
  EXPECT_FLOAT_EQ(s->localScale.x, 0.215f);
  s->targetScale = 0.1f;  // after shrinking the drawn scale stays
  s->lastSizeCheck = 1;
  s->CheckChangeSize();
  EXPECT_FLOAT_EQ(s->localScale.x, 0.215f);
}

TEST_F(SnakeFixture, FollowRulePullsTowardThePredecessor) {
  SnakeObj* s = Snake();
  s->PlayStart(true);
  Aim(*s, 90);
  // Taken before Move, because the expected pull starts from the segment's old position.
  const engine::Vec3 before = s->bodies[1].position;
  s->Move();
  // One frame at speed 3.5 covers 3.5 / 60, about 0.0583.
  const float m = 3.5f / 60.f;
  EXPECT_NEAR(s->head->position.x, m, 1e-6f);  // heading 90 moves toward +x
  EXPECT_NEAR(s->head->position.y, 0, 1e-6f);
  const float space = 0.21f * SnakeObj::TargetSpace;
  EXPECT_NEAR(space, 0.12f, 1e-6f);
  // With m = 0.0583 and space = 0.12, f is about 0.327, so the segment covers roughly a third of
  // the way to its predecessor.
  const float f = m / (m + space);
  // The head steps first, so the vector runs from the old segment position to the new head
  // position. That gap is about 0.133, wider than space, so the close-range factor c has no part
  // here.
  const float vx = s->head->position.x - before.x, vy = s->head->position.y - before.y;
  EXPECT_NEAR(s->bodies[1].position.x, before.x + vx * f, 1e-6f);
  EXPECT_NEAR(s->bodies[1].position.y, before.y + vy * f, 1e-6f);
  EXPECT_NEAR(s->bodies[1].Heading(), SnakeObj::Vector2Dir({vx, vy}), 1e-4f);
  EXPECT_NEAR(s->bodies[1].radius, 0.21f * SnakeObj::BodyRadiusMul, 1e-7f);
}

TEST_F(SnakeFixture, FollowRulePullOfCloseSegmentsIsClamped) {
  // d = gap to the predecessor after its step; the pull is f times c, c held in [0.1, 0.5].
  struct Case {
    float gap;
    float c;
  } cases[] = {{0.119f, 0.5f}, {0.06f, 0.5f}, {0.03f, 0.25f}, {0.001f, 0.1f}};
  for (const auto& cs : cases) {
    SnakeObj* s = Snake({0, -30});
    s->PlayStart(true);
    Aim(*s, 0);  // toward -y; segment 1 sits above the head
    const float m = 3.5f / 60.f;
    // The head is about to step down by m, so the segment is placed relative to where the head
    // will be, which leaves exactly cs.gap between them.
    s->bodies[1].position = {0, -30 - m + cs.gap, 0};
    const float y0 = s->bodies[1].position.y;
    s->Move();
    const float space = 0.21f * SnakeObj::TargetSpace;
    const float d = y0 - s->head->position.y;
    // Guards the setup: if the head moved differently, the pull below would be checked for the
    // wrong gap.
    ASSERT_NEAR(d, cs.gap, 1e-5f);
    // The expression reduces to d / space before clamping: 0.03 / 0.12 gives 0.25, 0.06 / 0.12
    // gives 0.5, 0.119 is capped at 0.5 and 0.001 is lifted to 0.1.
    const float c = std::max(std::min(1 - (space - d) / space, 0.5f), 0.1f);
    EXPECT_NEAR(c, cs.c, 1e-3f);
    const float f = m / (m + space);
    EXPECT_NEAR(s->bodies[1].position.y, y0 - d * f * c, 1e-6f) << cs.gap;
  }
}

TEST_F(SnakeFixture, SteeringTakesTheShortWayAtItsTurnRate) {
  SnakeObj* s = Snake();
  s->head->angles.z = 350;
  s->targetAngle = 10;
  s->CheckDirector();
  EXPECT_NEAR(s->head->angles.z, 356, 1e-3f);  // 6 degrees per frame, through 360
  // Agility raises the turn rate from 6 to 9 degrees per frame, so 356 becomes 365, which is left
  // unwrapped until the target is reached.
  s->botAgility = true;
  s->CheckDirector();
  EXPECT_NEAR(s->head->angles.z, 365, 1e-3f);
  s->CheckDirector();
  EXPECT_FLOAT_EQ(s->head->angles.z, 10);  // within a step: exactly the target, unwrapped
  const engine::Vec3 d = s->direction();
  EXPECT_NEAR(d.x, std::sin(10 * engine::kDeg2Rad), 1e-6f);
  EXPECT_NEAR(d.y, -std::cos(10 * engine::kDeg2Rad), 1e-6f);
}

TEST(SnakeLevels, LevelRuleAndTiming) {
  ArenaRig rig(3, PlayMold::Endless, false);
  struct Case {
    int nutrition, level;
    // All three columns are linear in the level: update is 0.3 - 0.025 * level, viewRange is 3.5 +
    // 0.2 * level, and dirLo is 1 + 0.2 * level with dirHi twice that. The rows sit on the level
    // borders: 1200 already counts as level 2, while 33000 is still level 5.
    float update, viewRange, dirLo, dirHi;
  } cases[] = {
      {1199, 1, 0.275f, 3.7f, 1.2f, 2.4f},  {1200, 2, 0.25f, 3.9f, 1.4f, 2.8f},
      {2500, 3, 0.225f, 4.1f, 1.6f, 3.2f},  {5000, 4, 0.2f, 4.3f, 1.8f, 3.6f},
      {10000, 5, 0.175f, 4.5f, 2.0f, 4.0f}, {33000, 5, 0.175f, 4.5f, 2.0f, 4.0f},
      {33001, 6, 0.15f, 4.7f, 2.2f, 4.4f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SnakeObj::BuildLvl(c.nutrition), c.level);
    // A copy, so changing the nutrition leaves the shared item table as it was.
    SnakeItem item = SnakeItems::items.begin()->second;
    item.nutrition = c.nutrition;
    SnakeObj* s = rig.BuildSnake({0, 0});
    s->Init(item);
    EXPECT_EQ(s->lvl, c.level);
    EXPECT_NEAR(s->UpdateInterval, c.update, 1e-6f);
    EXPECT_NEAR(s->viewRange, c.viewRange, 1e-5f);
    EXPECT_GE(s->DirChgInterval, c.dirLo - 1e-5f);
    EXPECT_LE(s->DirChgInterval, c.dirHi + 1e-5f);
    EXPECT_EQ(s->score, c.nutrition * 3);
  }
}

TEST(SnakeLevels, MoveRectAndBattleNutrition) {
  ArenaRig rig(3, PlayMold::Battle, false);
  SnakeItem item = SnakeItems::items.begin()->second;
  item.minMove = {2, 3};
  item.maxMove = {6, 8};
  item.nutrition = 1000;
  SnakeObj* s = rig.BuildSnake({0, 0});
  s->Init(item);
  // Both end cells count, at 10 units each: 2 to 6 is five cells, hence 50 wide, and 3 to 8 is
  // six, hence 60 high. The lower corner is 10 * 2 - 55 = -35 and 10 * 3 - 55 = -25.
  EXPECT_EQ(s->moveRect, (engine::Rect{-35, -25, 50, 60}));
  EXPECT_EQ(s->nutrition, 880);
  // The score comes from the item's 1000 times three, not from the 880 the snake starts with.
  EXPECT_EQ(s->score, 3000);
}

TEST_F(SnakeFixture, HiddenSnakeUpdatesOnItsStrideFrameOnly) {
  SnakeObj* s = Snake({0, -20});
  s->PlayStart(true);
  rig.allVisible = false;
  rig.camera = {40, 40};  // far from the snake
  int moves = 0;
  engine::Vec3 last = s->head->position;
  // With a stride of eight frames, 64 frames hold exactly eight updates, whichever frame of the
  // stride belongs to this snake.
  for (int f = 0; f < 64; ++f) {
    rig.Frame();
    if (!(s->head->position == last)) ++moves;
    last = s->head->position;
  }
  EXPECT_FALSE(s->isVisible);
  EXPECT_EQ(s->visibleMoveMul, 2.f);
  EXPECT_EQ(moves, 8);
}
