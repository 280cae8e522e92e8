// The battle mode: the zone's timeline second by second, the shrink of each stage onto a
// next area inside the current one, the stride presets, the mini-map circles, the kill
// counter's sounds, no rebirths, the toxin warning, the zone as a circle for the toxin, the
// AI's refuge and the revive; and the player's snake safe once a match clock ran out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "MatchTestSupport.h"
#include "arena/SnakeMap.h"
#include "arena/SnakeObj.h"
#include "match/BattleTip.h"
#include "match/IntervalJudge.h"
#include "meta/GameReviveDlg.h"

class Battle : public MatchTest {};

namespace {
struct Expected {
  const char* term;  // null: no zone text
  int value;
  bool shrinking;
  int stage;
};

// The zone's state at clock second s when the clock has run down to s one second at a time.
Expected At(int s) {
  if (s > 420) return {"BattleShrinkCutdown", s - 420, false, 0};
  if (s >= 410) return {"BattleShrinking", s - 410, true, 1};
  if (s > 380) return {"BattleShrinkCutdown", s - 380, false, 1};
  if (s >= 372) return {"BattleShrinking", s - 372, true, 2};
  if (s > 342) return {"BattleShrinkCutdown", s - 342, false, 2};
  if (s >= 337) return {"BattleShrinking", s - 337, true, 3};
  if (s > 307) return {"BattleShrinkCutdown", s - 307, false, 3};
  if (s >= 302) return {"BattleShrinking", s - 302, true, 4};
  return {nullptr, 0, false, 4};
}
}  // namespace

TEST_F(Battle, TimelineSecondBySecond) {
  game().GameStart(PlayMold::Battle);
  EXPECT_EQ(game().timeLastSec, 450);
  EXPECT_EQ(std::string(game().shrinkTipTerm()), "BattleShrinkCutdown");
  EXPECT_EQ(game().shrinkTipValue(), 30);
  int shrinkingValues = 0;
  for (int s = 449; s >= 0; --s) {
    game().timeLastSec = s;
    game().CheckShrink();
    Expected e = At(s);
    if (e.term) {
      ASSERT_NE(game().shrinkTipTerm(), nullptr) << s;
      EXPECT_STREQ(game().shrinkTipTerm(), e.term) << s;
      EXPECT_EQ(game().shrinkTipValue(), e.value) << s;
    } else {
      EXPECT_EQ(game().shrinkTipTerm(), nullptr) << s;
    }
    EXPECT_EQ(SnakeGame::IsShrinking(), e.shrinking) << s;
    EXPECT_EQ(SnakeGame::ShrinkIndex, e.stage) << s;
    EXPECT_EQ(rig.hud().nextCircleShown, e.shrinking) << s;
    if (e.shrinking) {
      EXPECT_EQ(SnakeGame::FrameInterval, 6 - e.stage) << s;
    }
    if (e.shrinking && e.stage == 1) ++shrinkingValues;
  }
  EXPECT_EQ(shrinkingValues, 11);  // stage 0 counts 10 down to 0
  EXPECT_EQ(rig.hud().sounds[size_t(MatchSound::ShrinkTip)], 4);
}

TEST_F(Battle, EachStageShrinksOntoANextAreaInsideTheCurrentOne) {
  Start(PlayMold::Battle);
  EXPECT_FLOAT_EQ(game().mapC1.Diameter(), 110);
  const int triggers[] = {420, 380, 342, 307};
  for (int stage = 0; stage < 4; ++stage) {
    float d = game().mapC1.Diameter();
    engine::Vec3 c = game().mapC1.center;
    game().timeLastSec = triggers[stage];
    game().CheckShrink();
    float f = stage == 3 ? 0.5f : 0.65f;
    EXPECT_NEAR(game().mapC2.Diameter(), d * f, 1e-3) << stage;
    EXPECT_NEAR(game().mapC3.Diameter(), d * f * (stage == 3 ? 0.88f : 0.75f), 1e-3) << stage;
    EXPECT_EQ(game().mapC3.center, game().mapC2.center);
    float moved = (game().mapC2.center - c).xy().Length();
    EXPECT_GE(moved, 0.1f * d * 0.5f - 1e-3) << stage;
    EXPECT_LE(moved, 0.35f * d * 0.5f + 1e-3) << stage;
    // The tween slides the current area onto the next one over the stage's seconds.
    rig.Run(0.5);
    EXPECT_LT(game().mapC1.Diameter(), d) << stage;
    EXPECT_GT(game().mapC1.Diameter(), game().mapC2.Diameter()) << stage;
    rig.Run(SnakeGame::ShrinkTime[size_t(stage)]);
    EXPECT_NEAR(game().mapC1.Diameter(), game().mapC2.Diameter(), 1e-3) << stage;
    EXPECT_NEAR(game().mapC1.center.x, game().mapC2.center.x, 1e-3) << stage;
    EXPECT_NEAR(game().mapC1.center.y, game().mapC2.center.y, 1e-3) << stage;
  }
}

TEST_F(Battle, MiniMapCirclesAndModeValues) {
  Start(PlayMold::Battle);
  EXPECT_TRUE(rig.hud().circlesShown);
  EXPECT_NEAR(rig.hud().diameter1, 110, 1e-3);
  EXPECT_FLOAT_EQ(SnakeObj::rotMul, 1.5f);
  EXPECT_EQ(SnakeObj::OriginalSubScore, 30);
  EXPECT_TRUE(rig.hud().killCounterShown);
  EXPECT_FALSE(rig.hud().leaderboardShown);
  EXPECT_TRUE(game().mapC1.active && game().mapC2.active && game().mapC3.active);
  EXPECT_EQ(SnakeGame::FrameInterval, 5);
  game().GameOver(0.5f, false);
  EXPECT_FALSE(rig.hud().circlesShown);
  EXPECT_FALSE(game().mapC1.active);
  EXPECT_EQ(SnakeGame::FrameInterval, 8);
  EXPECT_EQ(IntervalJudge::InterComp, 15);
}

TEST_F(Battle, KillCounterPlaysTheFifthSoundFromTheFifthKillOn) {
  Start(PlayMold::Battle);
  for (int k = 0; k < 7; ++k) game().OnKillOne();
  EXPECT_EQ(game().killNum, 7);
  EXPECT_EQ(rig.hud().killCount, 7);
  EXPECT_EQ(rig.hud().killPulses, 7);
  const MatchSound kills[] = {MatchSound::Kill1, MatchSound::Kill2, MatchSound::Kill3, MatchSound::Kill4};
  for (MatchSound s : kills) EXPECT_EQ(rig.hud().sounds[size_t(s)], 1);
  EXPECT_EQ(rig.hud().sounds[size_t(MatchSound::Kill5)], 3);
}

TEST_F(Battle, KillCounterIsBattleOnly) {
  Start(PlayMold::Endless);
  game().OnKillOne();
  EXPECT_EQ(game().killNum, 0);
  EXPECT_EQ(rig.hud().killPulses, 0);
}

TEST_F(Battle, DeadAISnakesAreNotReplaced) {
  Start(PlayMold::Battle);
  size_t before = game().snakes.size();
  KillAllAI();
  Survive(6);
  EXPECT_EQ(game().snakes.size(), 1u);
  EXPECT_EQ(game().counters.aiDeaths, int(before) - 1);
  EXPECT_EQ(game().counters.aiRebirths, 0);
  EXPECT_EQ(game().PendingRebirths(), 0);
}

TEST_F(Battle, ToxinWarningFollowsThePlayersHead) {
  Start(PlayMold::Battle);
  BattleTip tip;
  tip.game = &game();
  game().character->isInToxin = true;
  tip.Step(0.4f);
  EXPECT_FALSE(rig.hud().toxinWarning);  // checked only every half second
  tip.Step(0.2f);
  EXPECT_TRUE(rig.hud().toxinWarning);
  EXPECT_EQ(rig.hud().subScorePopups, 1);
  game().character->isInToxin = false;
  tip.Step(0.6f);
  EXPECT_FALSE(rig.hud().toxinWarning);
}

TEST_F(Battle, ToxinWarningIsOffOutsideBattle) {
  Start(PlayMold::Timing);
  BattleTip tip;
  tip.game = &game();
  game().character->isInToxin = true;
  tip.Step(0.6f);
  EXPECT_FALSE(rig.hud().toxinWarning);
}

TEST_F(Battle, RevivedSnakeIsPlacedInsideTheNextSafeCircle) {
  Start(PlayMold::Battle);
  game().timeLastSec = 420;
  game().CheckShrink();  // the next area now lies off the origin
  const ZoneCircle next = game().mapC2.Circle();
  // Drawn over the box, one revive in five landed farther out than that, and one in thirty
  // in a corner outside the circle.
  float farthest = 0;
  for (int i = 0; i < 150; ++i) {
    data().revive = 0;  // a fresh revive each time
    KillPlayer();
    ASSERT_EQ(game().status, GameStatus::Reviving);
    game().OnReviveOk();
    ASSERT_NE(game().character, nullptr);
    const float d = (game().character->head->position.xy() - next.center).Length();
    EXPECT_LE(d, 0.8f * next.radius + 1e-3f) << i;
    farthest = std::max(farthest, d);
  }
  EXPECT_GT(farthest, 0.7f * next.radius);  // spread over the disc, not bunched at the centre
}

namespace {
// Head positions against a zone circle of radius 20 centred at (10, -5), as fractions of
// the radius: the circle, not its box, decides; the head's centre on the edge is inside.
struct ZoneCase {
  const char* name;
  float x, y;
  bool inside;
};
const ZoneCase kZoneCases[] = {
    {"centre", 0, 0, true},
    {"on the edge", 1, 0, true},
    {"just beyond the edge", 0, -1.01f, false},
    {"inside towards a corner", 0.69f, 0.69f, true},
    {"in the box's corner", 0.8f, -0.8f, false},
    {"outside the box", 1.2f, 0, false},
};
constexpr float kZoneRadius = 20;
const engine::Vec2 kZoneCentre{10, -5};

void PutZone(BoxArea& area) {
  area.center = {kZoneCentre.x, kZoneCentre.y, 0};
  area.size = {2 * kZoneRadius, 2 * kZoneRadius};
}
}  // namespace

TEST_F(Battle, ToxinAndTheAIRefugeTakeTheCircleNotItsBox) {
  Start(PlayMold::Battle);
  SnakeObj* me = game().character;
  SnakeObj* ai = nullptr;
  for (SnakeObj* s : game().snakes)
    if (!s->isCharacter) ai = s;
  ASSERT_NE(ai, nullptr);
  PutZone(game().mapC1);
  PutZone(game().mapC3);
  for (const ZoneCase& c : kZoneCases) {
    const engine::Vec2 at = kZoneCentre + engine::Vec2{c.x, c.y} * kZoneRadius;
    me->head->position = {at.x, at.y, 0};
    me->SubScoreCheck();
    EXPECT_EQ(me->isInToxin, !c.inside) << c.name;
    EXPECT_EQ(me->timeToxin > 0, !c.inside) << c.name;
    ai->head->position = {at.x, at.y, 0};
    // Outside its refuge the AI heads for the refuge's centre.
    EXPECT_EQ(ai->CheckBattleMove(), !c.inside) << c.name;
  }
}

TEST_F(Battle, MiniMapCirclesLieWhereTheZoneIsInTheMiniMapsArenaUnits) {
  Start(PlayMold::Battle);
  game().timeLastSec = 420;
  game().CheckShrink();
  rig.Run(SnakeGame::ShrinkTime[0] + 0.5);
  ASSERT_NE(game().mapC1.center, (engine::Vec3{}));
  // The mini-map's points stand at the snakes' arena positions; so must its circles.
  EXPECT_NEAR(rig.hud().circle1.x, game().mapC1.center.x, 1e-3);
  EXPECT_NEAR(rig.hud().circle1.y, game().mapC1.center.y, 1e-3);
  EXPECT_NEAR(rig.hud().diameter1, game().mapC1.Diameter(), 1e-3);
  EXPECT_NEAR(rig.hud().circle2.x, game().mapC2.center.x, 1e-3);
  EXPECT_NEAR(rig.hud().diameter2, game().mapC2.Diameter(), 1e-3);
}

// Once the Timing or Battle clock reaches 0 the player's snake cannot die, whatever meets
// it in the half second before the game-over dialog and behind it.
class ClockOut : public MatchTest, public ::testing::WithParamInterface<PlayMold> {};

TEST_P(ClockOut, ThePlayersSnakeCannotDieOnceTheClockRanOut) {
  Start(GetParam());
  SetClock(1.5f);
  ASSERT_TRUE(SurviveUntil([&] { return game().status == GameStatus::GameOver; }, 2));
  SnakeObj* me = game().character;
  ASSERT_NE(me, nullptr);
  rig.Run(5);  // longer than any shield lasts
  ASSERT_EQ(game().character, me);
  EXPECT_TRUE(me->isShield);

  SnakeObj* ai = nullptr;
  for (SnakeObj* s : game().snakes)
    if (!s->isCharacter && !s->isShield && s->bodies.size() > 8) ai = s;
  ASSERT_NE(ai, nullptr);
  struct Cause {
    const char* name;
    std::function<void()> strike;
  };
  const Cause causes[] = {
      {"an AI snake's body", [&] { me->head->position = ai->bodies[6].position; }},
      {"beyond the wall",
       [&] {
         me->head->position = {SnakeMap::MapRight + 1, 0, 0};
       }},
      {"long in the toxin",
       [&] {
         me->timeToxin = 11;
         me->isDie = true;
       }},
  };
  for (const Cause& c : causes) {
    for (int f = 0; f < 3 && game().character == me; ++f) {
      c.strike();
      rig.Frame();
    }
    ASSERT_EQ(game().character, me) << c.name;
    EXPECT_FALSE(me->isDie) << c.name;
    EXPECT_EQ(game().counters.deaths, 0) << c.name;
  }
  EXPECT_EQ(game().status, GameStatus::GameOver);
  EXPECT_FALSE(GameReviveDlg::Showing());
}

INSTANTIATE_TEST_SUITE_P(Modes, ClockOut, ::testing::Values(PlayMold::Timing, PlayMold::Battle),
                         [](const auto& info) {
                           return info.param == PlayMold::Timing ? "Timing" : "Battle";
                         });
