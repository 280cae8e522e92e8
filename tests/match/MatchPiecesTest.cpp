// The match's small parts on their own: the match record, the frame-rate guard, the
// joystick rules with synthetic pointers, the camera's zoom and follow, the screen
// adapters, the nickname list and the look's JSON form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "match/CameraAdjustO.h"
#include "match/CameraAdjustP.h"
#include "match/CanvasAdjustM.h"
#include "match/IntervalJudge.h"
#include "match/JoystickPilot.h"
#include "match/SnakeCamera.h"
#include "match/SnakeData.h"
#include "match/SnakeGame.h"
#include "match/UIJoystick.h"
#include "player/Preference.h"
#include "player/SnakeSkin.h"

using engine::Vec2;

// One record goes through several starts in a row, so a value left over from the start before
// would show. Timing gives 2 for both multipliers, and the loop then expects scoreMul to be back
// at 1 for each of the other modes.
TEST(SnakeData, StartResetsTheRecordButKeepsTheProps) {
  SnakeData d;
  d.kills = 4;
  d.eatCoin = 3;
  d.score = 900;
  d.revive = 1;
  d.weight = 70;
  d.propDun = d.propMagic = d.propMul5 = true;
  d.OnGameStart(PlayMold::Timing);
  EXPECT_EQ(d.mold, PlayMold::Timing);
  EXPECT_EQ(d.kills + d.eatCoin + d.score + d.revive + d.weight, 0);
  EXPECT_EQ(d.rank, 88);
  EXPECT_EQ(d.scoreMul, 2);
  EXPECT_EQ(d.dieNurMul, 2);
  EXPECT_TRUE(d.propDun && d.propMagic && d.propMul5);
  for (PlayMold m : {PlayMold::Endless, PlayMold::Battle, PlayMold::Bluetooth, PlayMold::Online}) {
    d.OnGameStart(m);
    EXPECT_EQ(d.scoreMul, 1) << int(m);
  }
  // The props survive OnGameStart because they are set before the match they serve; it is the end
  // of the match that clears them.
  d.OnGameOver();
  EXPECT_FALSE(d.propDun || d.propMagic || d.propMul5);
}

// Each setter keeps the larger of the old and the new value: 20 after 50 leaves the score at 50,
// and 12 after 30 leaves the weight at 30.
TEST(SnakeData, ScoreAndWeightOnlyRise) {
  SnakeData d;
  d.SetScore(50);
  d.SetScore(20);
  d.SetWeight(30);
  d.SetWeight(12);
  EXPECT_EQ(d.score, 50);
  EXPECT_EQ(d.weight, 30);
}

// The stride, its base and its cap are statics shared by the whole test program. The preset
// without a battle (8, 8, 15) is put back before and after each test, so no test here depends on
// the order they run in.
class IntervalJudgeTest : public ::testing::Test {
 protected:
  void SetUp() override { IntervalJudge::OnBattleOver(); }
  void TearDown() override { IntervalJudge::OnBattleOver(); }
};

// The columns are the current stride, the base it is recomputed from and the cap. In each row the
// cap is twice the base less one, as in 2 x 5 - 1 = 9.
TEST_F(IntervalJudgeTest, PresetTable) {
  struct Row {
    const char* name;
    // A plain function pointer is enough because the lambdas in the rows capture nothing.
    void (*apply)();
    int interval, orin, comp;
  };
  const Row rows[] = {
      {"battle start", [] { IntervalJudge::OnBattleStart(); }, 5, 5, 9},
      {"stage 1", [] { IntervalJudge::OnBattleShrink(1); }, 5, 5, 9},
      {"stage 2", [] { IntervalJudge::OnBattleShrink(2); }, 4, 4, 7},
      {"stage 3", [] { IntervalJudge::OnBattleShrink(3); }, 3, 3, 5},
      {"stage 4", [] { IntervalJudge::OnBattleShrink(4); }, 2, 2, 3},
      {"battle over", [] { IntervalJudge::OnBattleOver(); }, 8, 8, 15},
  };
  // Nothing is reset between rows, so each preset has to set all three values itself to pass after
  // the one before.
  for (const Row& r : rows) {
    r.apply();
    EXPECT_EQ(SnakeGame::FrameInterval, r.interval) << r.name;
    EXPECT_EQ(IntervalJudge::InterOrin, r.orin) << r.name;
    EXPECT_EQ(IntervalJudge::InterComp, r.comp) << r.name;
  }
}

// A judgement acts when the average rate is below 50 fps and the stride is still under the cap. It
// then sets the stride to 50 / fps x base, with the fraction cut off: 50 / 45 x 8 = 8.89 gives 8.
TEST_F(IntervalJudgeTest, SlowFramesWidenTheStrideOnlyUpToTheCap) {
  struct Case {
    int start;
    float fps;
    int expected;
  };
  const Case cases[] = {
      {8, 40, 10},               // 50 / 40 x 8
      {8, 25, 16},  {8, 60, 8},  // fast enough: untouched
      {8, 50, 8},                // exactly 50 is not slow
      {10, 45, 8},               // the stride is recomputed from the base, even downward
      {15, 10, 15},              // at the cap nothing changes
      {14, 10, 40},              // below the cap one judgement may overshoot it
  };
  for (const Case& c : cases) {
    // Just the current stride is changed here; the base stays 8 and the cap 15 from SetUp. That is
    // why 10 can fall to 8 and 14 can jump to 40.
    SnakeGame::FrameInterval = c.start;
    IntervalJudge judge;
    // The 121st call makes the judgement and then clears the frame count and the time, so the next
    // one starts from nothing.
    for (int i = 0; i < 121; ++i) judge.Count(1.0f / c.fps);
    EXPECT_EQ(SnakeGame::FrameInterval, c.expected) << c.fps << " fps from " << c.start;
    EXPECT_EQ(judge.number, 0);
    EXPECT_EQ(judge.time, 0);
  }
}

TEST_F(IntervalJudgeTest, JudgesOnlyEvery121Frames) {
  IntervalJudge judge;
  // These 120 frames add up to 12 seconds and still bring no judgement: it is the number of frames
  // that counts, not the time passed.
  for (int i = 0; i < 120; ++i) judge.Count(0.1f);
  EXPECT_EQ(SnakeGame::FrameInterval, 8);
  EXPECT_EQ(judge.number, 120);
  judge.Count(0.1f);
  EXPECT_EQ(SnakeGame::FrameInterval, 40);  // 10 fps: 50 / 10 x 8
}

TEST_F(IntervalJudgeTest, BattleGuardUsesTheBattleBase) {
  IntervalJudge::OnBattleStart();
  IntervalJudge judge;
  for (int i = 0; i < 121; ++i) judge.Count(1.0f / 25);
  // The cap is compared with the stride before the computation and does not limit the result, so
  // 10 may stand above the cap of 9.
  EXPECT_EQ(SnakeGame::FrameInterval, 10);  // 50 / 25 x 5
  for (int i = 0; i < 121; ++i) judge.Count(1.0f / 25);
  EXPECT_EQ(SnakeGame::FrameInterval, 10);  // 10 >= the battle cap of 9
}

// The angle is in degrees, 0 for straight down and growing counterclockwise with y up: right is
// 90, up 180, left 270. Left comes out as 270 rather than -90. The leader's rotation in the
// joystick tests uses the same scale.
TEST(Vector2Dir, CompassPoints) {
  EXPECT_FLOAT_EQ(UIJoystick::Vector2Dir({0, 1}), 180);
  EXPECT_FLOAT_EQ(UIJoystick::Vector2Dir({1, 0}), 90);
  EXPECT_FLOAT_EQ(UIJoystick::Vector2Dir({0, -1}), 0);
  EXPECT_FLOAT_EQ(UIJoystick::Vector2Dir({-1, 0}), 270);
}

// A fake player's snake for the joystick.
class FakePilot : public JoystickPilot {
 public:
  // Tests clear this in the middle of a touch to act out a snake that dies while fingers are still
  // on the screen.
  bool alive = true;
  Vec2 heading{0, 1};
  // Keeps each factor in the order it came, so a test can check the values and also that no extra
  // call was made. A sprint is 2, and its end is 1.
  std::vector<int> speeds;
  bool HasCharacter() const override { return alive; }
  Vec2 CharacterHeading() const override { return heading; }
  void ChangeSpeed(int factor) override { speeds.push_back(factor); }
};

class JoystickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The touch points in these tests are pixels of this screen, whose centre is (640, 360). The
    // canvas origin lies at that centre.
    engine::Screen::Set({1280, 720});
    engine::Canvas* canvas = engine::Canvas::Create(scene, "Hud");
    engine::SceneObject* area = scene.CreateObject("Touch", canvas->gameObject());
    auto* areaRect = area->AddComponent<engine::RectTransform>();
    areaRect->StretchToParent();
    circle = Child(area, "Circle");
    knob = Child(circle->gameObject(), "Knob");
    speeder = Child(area, "Speeder");
    leader = scene.CreateObject("Leader", area);
    joystick = area->AddComponent<UIJoystick>();
    joystick->circle = circle;
    joystick->knob = knob;
    joystick->speeder = speeder;
    joystick->leader = leader;
    joystick->pilot = &pilot;
    joystick->JoystickExecuted = [this](Vec2 v) { steered.push_back(v); };
    // Awake comes after the parts are assigned. The first test then finds the circle and the
    // speeder hidden before any touch.
    joystick->Awake();
  }
  engine::RectTransform* Child(engine::SceneObject* parent, const char* name) {
    auto* r = scene.CreateObject(name, parent)->AddComponent<engine::RectTransform>();
    r->sizeDelta = {100, 100};
    return r;
  }
  // The position has y growing downward, as on a screen. Pointer 0 is the steering finger and
  // pointer 1 the sprint finger.
  static engine::PointerEventData At(int id, float x, float y) {
    engine::PointerEventData e;
    e.pointerId = id;
    e.position = {x, y};
    return e;
  }

  engine::Scene scene;
  FakePilot pilot;
  UIJoystick* joystick = nullptr;
  engine::RectTransform *circle = nullptr, *knob = nullptr, *speeder = nullptr;
  engine::SceneObject* leader = nullptr;
  // Each direction the joystick reports, in order; an empty list means that the snake was not
  // turned.
  std::vector<Vec2> steered;
};

TEST_F(JoystickTest, FirstFingerPlacesTheBaseAndShowsTheCurrentHeading) {
  EXPECT_FALSE(circle->gameObject()->activeSelf());
  EXPECT_FALSE(speeder->gameObject()->activeSelf());
  pilot.heading = {1, 0};
  auto down = At(0, 740, 260);  // 100 right of and 100 above the screen centre
  joystick->OnTouchDown(&down);
  EXPECT_TRUE(circle->gameObject()->activeSelf());
  EXPECT_TRUE(leader->activeSelf());
  EXPECT_NEAR(circle->anchoredPosition().x, 100, 1e-3);
  // The y axis turns over between screen and canvas: 360 - 260 = 100 upward.
  EXPECT_NEAR(circle->anchoredPosition().y, 100, 1e-3);
  // The knob sits on a rim of radius 85 in the direction of the snake's heading, so (1, 0) puts it
  // at (85, 0).
  EXPECT_NEAR(knob->anchoredPosition().x, 85, 1e-3);
  EXPECT_NEAR(knob->anchoredPosition().y, 0, 1e-3);
  EXPECT_FLOAT_EQ(leader->transform().localRotation, 90);
  EXPECT_TRUE(steered.empty());  // touching does not turn the snake
}

TEST_F(JoystickTest, DragSteersWithTheKnobOnTheRim) {
  auto down = At(0, 640, 360);
  joystick->OnTouchDown(&down);
  auto move = At(0, 640, 340);  // 20 units up from where the finger landed
  joystick->OnTouchMove(&move);
  ASSERT_EQ(steered.size(), 1u);
  EXPECT_NEAR(steered[0].x, 0, 1e-5);
  EXPECT_NEAR(steered[0].y, 1, 1e-5);
  EXPECT_NEAR(knob->anchoredPosition().y, 85, 1e-3);  // on the rim whatever the distance
  EXPECT_FLOAT_EQ(leader->transform().localRotation, 180);

  // Small jitter is not reported: the threshold for a new direction lies above 0.5 and below 2
  // units.
  auto tiny = At(0, 640.5f, 340);  // 0.5 units from the last knob point
  joystick->OnTouchMove(&tiny);
  EXPECT_EQ(steered.size(), 1u);
  auto two = At(0, 642, 340);  // 2 units
  joystick->OnTouchMove(&two);
  EXPECT_EQ(steered.size(), 2u);

  auto up = At(0, 642, 340);
  joystick->OnTouchEnd(&up);
  EXPECT_FALSE(circle->gameObject()->activeSelf());
  EXPECT_FALSE(leader->activeSelf());
}

TEST_F(JoystickTest, SecondFingerSprintsAndOthersDoNothing) {
  // No finger 0 is down here, so the sprint depends on the pointer's id and not on how many
  // fingers touch the screen.
  auto second = At(1, 300, 500);
  joystick->OnTouchDown(&second);
  EXPECT_TRUE(speeder->gameObject()->activeSelf());
  EXPECT_EQ(pilot.speeds, (std::vector<int>{2}));
  auto third = At(2, 900, 500);
  joystick->OnTouchDown(&third);
  joystick->OnTouchMove(&third);
  joystick->OnTouchEnd(&third);
  EXPECT_EQ(pilot.speeds, (std::vector<int>{2}));
  EXPECT_TRUE(steered.empty());
  joystick->OnTouchEnd(&second);
  EXPECT_FALSE(speeder->gameObject()->activeSelf());
  EXPECT_EQ(pilot.speeds, (std::vector<int>{2, 1}));
}

TEST_F(JoystickTest, DeadSnakeIgnoresTouchesButTheKnobStillFollowsADrag) {
  auto down = At(0, 640, 360);
  joystick->OnTouchDown(&down);
  auto sprint = At(1, 300, 500);
  joystick->OnTouchDown(&sprint);
  pilot.alive = false;
  // Had this touch been accepted, the circle would have moved to (60, 60).
  auto again = At(0, 700, 300);
  joystick->OnTouchDown(&again);
  EXPECT_NEAR(circle->anchoredPosition().x, 0, 1e-3);  // not moved by the ignored touch
  // The base is still at the centre from the first touch, so this point is 60 to its right and the
  // knob goes to the rim at (85, 0). No direction is reported, since there is no snake to turn.
  auto move = At(0, 700, 360);
  joystick->OnTouchMove(&move);
  EXPECT_NEAR(knob->anchoredPosition().x, 85, 1e-3);
  EXPECT_TRUE(steered.empty());
  joystick->OnTouchEnd(&sprint);  // releasing the sprint finger after death: no ChangeSpeed
  EXPECT_EQ(pilot.speeds, (std::vector<int>{2}));
  // The handlers have to accept null; these calls check just that they return.
  joystick->OnTouchDown(nullptr);  // no pointer data
  joystick->OnTouchMove(nullptr);
  joystick->OnTouchEnd(nullptr);
}

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneObject* o = scene.CreateObject("Rig");
    cam = o->AddComponent<engine::Camera>();
    rig = o->AddComponent<SnakeCamera>();
    rig->Camera = cam;
    // A fresh store in memory for each test, so a preference such as reduced motion, turned on in
    // the shake test, does not reach the next one.
    engine::Prefs::Install(std::make_unique<engine::MemoryStore>());
  }
  void TearDown() override { engine::Prefs::Install(nullptr); }
  engine::Scene scene;
  engine::Camera* cam = nullptr;
  SnakeCamera* rig = nullptr;
};

TEST_F(CameraTest, ZoomEasesInFromTheStartAndStops) {
  rig->OrthoPlayStart();
  EXPECT_FLOAT_EQ(cam->orthographicSize, 9.6f);
  rig->StepZoom(0.1f);
  // Each step covers 1.2 x dt of the distance left to the target: from 9.6 toward 3.6 in 0.1 s
  // that is 6 x 0.12 = 0.72, giving 8.88.
  EXPECT_NEAR(cam->orthographicSize, 9.6f - 6.0f * 1.2f * 0.1f, 1e-5);
  // At 60 fps a step leaves 0.98 of the distance, so the 6 units shrink below 0.0001 after some
  // 545 steps; 2000 leave ample room.
  for (int i = 0; i < 2000; ++i) rig->StepZoom(1.0f / 60);
  float settled = cam->orthographicSize;
  EXPECT_NEAR(settled, 3.6f, 1e-4);
  rig->StepZoom(1.0f / 60);
  EXPECT_EQ(cam->orthographicSize, settled);  // within 0.0001 it no longer moves
}

// Length of a shake offset, so the checks do not depend on its direction.
float Reach(engine::Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

TEST_F(CameraTest, ShakeMovesOnlyTheDrawnViewAndDiesAway) {
  cam->orthographicSize = SnakeCamera::kDefaultOrtho;
  const engine::Vec3 at = rig->transform().position();
  rig->Shake(SnakeCamera::kDeathShake);
  float peak = 0;
  // Runs for half the shake's length so that it is still going when the weaker one is asked for.
  // The peak is collected over all frames because a single frame may catch the offset near zero.
  for (float t = 0; t < SnakeCamera::kShakeSeconds * 0.5f; t += 1.0f / 60) {
    rig->StepShake(1.0f / 60);
    peak = std::max(peak, Reach(rig->ShakeOffset()));
    EXPECT_LE(Reach(rig->ShakeOffset()), SnakeCamera::kDeathShake * 1.5f);
  }
  EXPECT_GT(peak, SnakeCamera::kDeathShake * 0.3f);
  // A weaker shake does not cut a strong one short.
  rig->Shake(SnakeCamera::kKillShake * 0.1f);
  rig->StepShake(1.0f / 60);
  // By the bound checked above, the weak shake alone could not reach this far, so the strong one
  // must still be running.
  EXPECT_GT(Reach(rig->ShakeOffset()), SnakeCamera::kKillShake * 0.1f * 1.5f);
  for (int i = 0; i < 60; ++i) rig->StepShake(1.0f / 60);
  // The offset must end at exactly 0, not merely close to it, or the view would stay slightly
  // displaced.
  EXPECT_EQ(Reach(rig->ShakeOffset()), 0.f);
  EXPECT_TRUE(rig->transform().position() == at);  // culling follows the rig, which never shook

  // Reduced motion: no new shake, and one running when the option is turned on stops.
  rig->Shake(SnakeCamera::kDeathShake);
  rig->StepShake(1.0f / 60);
  ASSERT_GT(Reach(rig->ShakeOffset()), 0.f);
  Preference::SetReducedMotion(true);
  rig->StepShake(1.0f / 60);
  EXPECT_EQ(Reach(rig->ShakeOffset()), 0.f);
  rig->Shake(SnakeCamera::kDeathShake);
  // Several frames are checked, since a running shake could pass through zero in one of them.
  for (int i = 0; i < 10; ++i) {
    rig->StepShake(1.0f / 60);
    EXPECT_EQ(Reach(rig->ShakeOffset()), 0.f);
  }
}

TEST_F(CameraTest, TargetsFollowPowerUpsAndGrowth) {
  cam->orthographicSize = 3.6f;
  rig->OrthoBotStart();
  // The factor multiplies the size aimed at, and StepZoom eases toward the product, so changing it
  // does not make the view jump.
  rig->TargetSpace = 1.5f;
  for (int i = 0; i < 3000; ++i) rig->StepZoom(1.0f / 60);
  EXPECT_NEAR(cam->orthographicSize, 9.0f, 1e-3);  // 6 x 1.5
  rig->OrthoBotOver();
  EXPECT_FLOAT_EQ(rig->targetOrtho, 3.6f);
  rig->OrthoPlayStart();
  // A new match starts with a factor of 1, so a wide view from the last match is not carried over.
  EXPECT_FLOAT_EQ(rig->TargetSpace, 1);
  rig->gameObject()->transform().SetPosition({5, 6, 0});
  rig->OrthoReset();
  EXPECT_EQ(rig->follower, nullptr);
  EXPECT_EQ(rig->gameObject()->transform().position(), engine::Vec3{});
}

TEST(ScreenAdapters, OrthographicKeepsTheWidthOnNarrowScreens) {
  CameraAdjustO adjust;
  // Half the visible width is the size times the aspect: 7.2 x 0.5 = 3.6 units. The given size of
  // 5 would show just 2.5.
  EXPECT_FLOAT_EQ(adjust.OrthoFor({540, 1080}, 5), 7.2f);  // aspect 0.5
  EXPECT_FLOAT_EQ(adjust.OrthoFor({1920, 1080}, 5), 5);    // landscape: unchanged
  EXPECT_FLOAT_EQ(adjust.OrthoFor({720, 1280}, 5), 5);     // the design itself
}

TEST(ScreenAdapters, PerspectiveWidensOnTallScreens) {
  CameraAdjustP adjust;
  EXPECT_FLOAT_EQ(adjust.FovScale({720, 1280}), 1);
  EXPECT_FLOAT_EQ(adjust.FovScale({1080, 1920}), 1);
  // The screen is scaled to a width of 720, and the resulting height is divided by the design's
  // 1280. By that rule 1080 x 1920 becomes 720 x 1280 and gives 1.
  EXPECT_NEAR(adjust.FovScale({720, 1560}), 1560.0f / 1280, 1e-6);
  // 720 / 1000 x 2250 = 1620 exactly; 720 / 1400 x 3000 = 1542.86 rounds to 1543.
  EXPECT_NEAR(adjust.FovScale({1400, 3000}), 1543.0f / 1280, 1e-6);
  // The formula alone would give 405 / 1280, about 0.32; a screen flatter than the design keeps a
  // scale of 1 instead.
  EXPECT_FLOAT_EQ(adjust.FovScale({1920, 1080}), 1);
}

TEST(ScreenAdapters, CanvasMatchesWidthWhenTallerThanTheReference) {
  engine::CanvasScaler scaler;
  scaler.referenceResolution = {1280, 720};
  EXPECT_EQ(CanvasAdjustM::MatchFor(scaler, {1280, 720}), 1);
  // The result is 0 to match the width and 1 to match the height. The reference aspect is 1.78:
  // 1024 x 768 has 1.33 and gets 0, while 2340 x 1080 has 2.17 and gets 1. An equal aspect also
  // gets 1.
  EXPECT_EQ(CanvasAdjustM::MatchFor(scaler, {1024, 768}), 0);
  EXPECT_EQ(CanvasAdjustM::MatchFor(scaler, {2340, 1080}), 1);
}

TEST(Nicknames, SplitAtEveryCommaWithoutTrimming) {
  // The bare split keeps empty fields and leading spaces; ReadNicks is the step that leaves empty
  // names out.
  EXPECT_EQ(MatchContent::SplitNicks("Ann, Bo,,Cy"), (std::vector<std::string>{"Ann", " Bo", "", "Cy"}));
  MatchContent content;
  ASSERT_TRUE(content.LoadNicks("match/nicknames"));
  EXPECT_GE(content.nicks.size(), 200u);
  for (const std::string& n : content.nicks) {
    EXPECT_FALSE(n.empty());
    EXPECT_EQ(n.find('\n'), std::string::npos) << n;
  }
  EXPECT_FALSE(content.LoadNicks("match/no-such-asset"));
}

TEST(SnakeSkinJson, RoundTripAndLenientReading) {
  SnakeSkin s = SnakeSkin::Default();
  s.eye = 3;
  s.mouth = 1;
  s.colors = {4, 7};
  std::string json = s.ToJson();
  // rfind with position 0 tests for a prefix, so this pins the order of the keys but leaves the
  // node names open.
  EXPECT_EQ(json.rfind(R"({"level":0,"eye":3,"mouth":1,"colors":[4,7],"nodes":[)", 0), 0u) << json;
  SnakeSkin back = SnakeSkin::FromStored(json);
  EXPECT_EQ(back.eye, 3);
  EXPECT_EQ(back.colors, (std::vector<int>{4, 7}));
  EXPECT_FALSE(back.nodes.empty());
  // Numbers written as strings are accepted and text that is no number becomes 0. A bad colour
  // also becomes 0 rather than being dropped, so the list keeps its length.
  SnakeSkin odd = SnakeSkin::FromStored(R"({"eye":"x","mouth":"2","colors":[1,"a"]})");
  EXPECT_EQ(odd.eye, 0);
  EXPECT_EQ(odd.mouth, 2);
  EXPECT_EQ(odd.colors, (std::vector<int>{1, 0}));
  EXPECT_EQ(SnakeSkin::FromStored("{}").eye, 0);
  // Text that cannot be parsed still yields a usable look, with no colours, instead of an error.
  EXPECT_TRUE(SnakeSkin::FromStored("not json at all").colors.empty());
}
