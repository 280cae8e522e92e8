/*
 * Drives the tween facility through simulated time and checks the values its setters write into
 * local variables. A test builds tweens from a getter and a setter lambda, advances the clock in
 * small fixed steps or through Scene::Frame, then compares with positions worked out by hand. The
 * facility is static and shared by the tests, so the fixture empties it after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {
// Steps the facility directly with a fixed delta.
void StepTweens(int steps, float dt = 0.1f) {
  // Steps of 0.1 do not add up exactly in floating point, so tests that need a finished tween go
  // at least one step past its end.
  for (int i = 0; i < steps; ++i) Tweens::Step(dt, dt);
}

class TweenTest : public ::testing::Test {
 protected:
  // The test body has returned by now, and with it the locals its lambdas captured by reference. A
  // tween left alive would touch dead stack memory when the next test steps.
  void TearDown() override {
    Tweens::KillAll();
    Tweens::Step(0, 0);
  }
};
}  // namespace

TEST_F(TweenTest, DefaultEaseIsOutQuadAndEndsExactly) {
  float v = 0;
  Tweens::To([&] { return v; }, [&](float x) { v = x; }, 10.f, 1.f);
  StepTweens(5);  // t = 0.5: out-quad gives 0.75
  EXPECT_NEAR(v, 7.5f, 1e-4);
  StepTweens(6);
  EXPECT_FLOAT_EQ(v, 10.f);
  EXPECT_EQ(Tweens::ActiveCount(), 0) << "a completed tween is killed by default";
}

TEST_F(TweenTest, StartValueIsReadAfterTheDelay) {
  float v = 0;
  Tweens::To([&] { return v; }, [&](float x) { v = x; }, 10.f, 1.f)->SetDelay(0.5f)->SetEase(Ease::Linear);
  StepTweens(3);  // 0.3 s: still waiting
  EXPECT_FLOAT_EQ(v, 0.f);
  v = 4;          // changed during the delay: the tween starts from here
  StepTweens(2);  // 0.5 s delay over, then 0.0 into the tween
  StepTweens(5);  // 0.5 into the tween
  EXPECT_NEAR(v, 7.f, 1e-4);
}

TEST_F(TweenTest, LoopTypes) {
  struct Case {
    LoopType type;
    float after25;  // value after 2.5 loops of a 0 -> 1 linear tween
  };
  for (Case c :
       {Case{LoopType::Restart, 0.5f}, Case{LoopType::Yoyo, 0.5f}, Case{LoopType::Incremental, 2.5f}}) {
    float v = 0;
    int steps = 0;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f)
        ->SetEase(Ease::Linear)
        ->SetLoops(3, c.type)
        ->OnStepComplete([&] { ++steps; });
    // Two and a half loops: Restart and Yoyo are both halfway up their third pass, while
    // Incremental carries 1 over from each finished loop.
    StepTweens(25);
    EXPECT_NEAR(v, c.after25, 1e-4) << int(c.type);
    EXPECT_EQ(steps, 2) << int(c.type);
    // Running past the third loop also ends the tween before v, which is local to this iteration,
    // goes out of scope.
    StepTweens(10);
    EXPECT_NEAR(v, c.type == LoopType::Incremental ? 3.f : 1.f, 1e-4) << int(c.type);
    EXPECT_EQ(steps, 3);
  }
  // Yoyo runs backwards in odd loops: at 1.25 loops the value is 0.75.
  float y = 0;
  Tweens::To([&] { return y; }, [&](float x) { y = x; }, 1.f, 1.f)
      ->SetEase(Ease::Linear)
      ->SetLoops(2, LoopType::Yoyo);
  StepTweens(12);
  Tweens::Step(0.05f, 0.05f);
  EXPECT_NEAR(y, 0.75f, 1e-4);
}

TEST_F(TweenTest, SequenceAppendJoinIntervalCallback) {
  std::vector<std::string> log;
  float a = 0, b = 0;
  Sequence* s = Tweens::NewSequence();
  s->Append(Tweens::To([&] { return a; }, [&](float x) { a = x; }, 1.f, 1.f)->SetEase(Ease::Linear));
  s->Join(Tweens::To([&] { return b; }, [&](float x) { b = x; }, 2.f, 0.5f)->SetEase(Ease::Linear));
  // The interval starts where the first tween ends, at 1 s, and runs to 2 s, where the callback
  // sits. The joined tween adds no length.
  s->AppendInterval(1.f);
  // The label packs both values into one number: 1 x 10 + 2 gives cb@12 if both tweens have
  // reached their ends by then.
  s->AppendCallback([&] { log.push_back("cb@" + std::to_string(int(a * 10 + b))); });
  s->OnComplete([&] { log.push_back("done"); });
  EXPECT_FLOAT_EQ(s->Duration(), 2.f);
  EXPECT_EQ(Tweens::ActiveCount(), 1) << "nested tweens belong to the sequence";
  StepTweens(5);
  EXPECT_NEAR(a, 0.5f, 1e-4);
  EXPECT_NEAR(b, 2.f, 1e-4) << "the joined tween runs alongside and is done at 0.5 s";
  StepTweens(10);
  EXPECT_TRUE(log.empty()) << "1.5 s: still in the interval";
  StepTweens(6);
  EXPECT_EQ(log, (std::vector<std::string>{"cb@12", "done"}));
}

TEST_F(TweenTest, SequenceRestartLoopRewindsChildrenAndRefiresCallbacks) {
  int calls = 0;
  float v = 0;
  Sequence* s = Tweens::NewSequence();
  s->AppendCallback([&] { ++calls; });
  s->Append(Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f)->SetEase(Ease::Linear));
  s->SetLoops(2, LoopType::Restart);
  StepTweens(13);  // 1.3 s: second loop, 0.3 in
  EXPECT_EQ(calls, 2);
  EXPECT_NEAR(v, 0.3f, 1e-4);
}

TEST_F(TweenTest, KillByIdWithAndWithoutComplete) {
  float a = 0, b = 0, c = 0;
  int done = 0;
  int owner = 0;
  // The address of owner groups the first two tweens under one id, and Kill returns how many
  // tweens it hit.
  Tweens::To([&] { return a; }, [&](float x) { a = x; }, 5.f, 1.f)->SetId(&owner);
  Tweens::To([&] { return b; }, [&](float x) { b = x; }, 5.f, 1.f)->SetId(&owner)->OnComplete([&] {
    ++done;
  });
  Tweens::To([&] { return c; }, [&](float x) { c = x; }, 5.f, 1.f)->SetId("other");
  StepTweens(2);
  EXPECT_TRUE(Tweens::IsTweening(&owner));
  float aBefore = a;
  EXPECT_EQ(Tweens::Kill(&owner, /*complete=*/false), 2);
  StepTweens(3);
  EXPECT_FLOAT_EQ(a, aBefore) << "a killed tween stops where it is";
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(Tweens::IsTweening(&owner));
  EXPECT_EQ(Tweens::Kill("other", /*complete=*/true), 1);
  EXPECT_FLOAT_EQ(c, 5.f);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndRunsOnComplete) {
  float v = 0;
  int done = 0;
  Tweens::To([&] { return v; }, [&](float x) { v = x; }, 3.f, 10.f)->SetId(7)->OnComplete([&] { ++done; });
  StepTweens(1);
  EXPECT_EQ(Tweens::Complete(7), 1);
  EXPECT_FLOAT_EQ(v, 3.f);
  EXPECT_EQ(done, 1);
  StepTweens(1);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, LinkedTweenDiesWithItsObject) {
  Scene scene;
  // Install ties the facility to the scene, so that Frame steps the tweens as well.
  Tweens::Install(scene);
  SceneObject* o = scene.CreateObject("o");
  Tweens::Move(o, Vec3{10, 0, 0}, 1.f);
  scene.Frame(0.1f);
  EXPECT_GT(o->transform().position().x, 0.f);
  scene.Destroy(o);
  scene.Frame(0.1f);  // must not touch the freed transform (the sanitizer build checks)
  scene.Frame(0.1f);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTimeScale) {
  Scene scene;
  Tweens::Install(scene);
  float scaled = 0, unscaled = 0;
  Tweens::To([&] { return scaled; }, [&](float x) { scaled = x; }, 1.f, 1.f)->SetEase(Ease::Linear);
  Tweens::To([&] { return unscaled; }, [&](float x) { unscaled = x; }, 1.f, 1.f)
      ->SetEase(Ease::Linear)
      ->SetUpdate(true);
  Time::timeScale = 0;
  for (int i = 0; i < 5; ++i) scene.Frame(0.1f);
  // timeScale is global, so it has to go back to 1 or later tests would stand still.
  Time::timeScale = 1;
  EXPECT_FLOAT_EQ(scaled, 0.f);
  EXPECT_NEAR(unscaled, 0.5f, 1e-4);
}

TEST_F(TweenTest, IntegerAndColorTweens) {
  int coins = 100;
  Color col = Color::Black();
  Tweens::To([&] { return coins; }, [&](int x) { coins = x; }, 200, 1.f)->SetEase(Ease::Linear);
  Tweens::To([&] { return col; }, [&](Color x) { col = x; }, Color::White(), 1.f)->SetEase(Ease::Linear);
  StepTweens(3);
  EXPECT_EQ(coins, 130);
  EXPECT_NEAR(col.r, 0.3f, 1e-4);
  StepTweens(8);
  EXPECT_EQ(coins, 200);
  EXPECT_EQ(col, Color::White());
}

TEST_F(TweenTest, RestartReplaysFromTheCapturedStart) {
  float v = 0;
  // Auto-kill is off because the pointer is used again after the tween has completed.
  Tween* t = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f)
                 ->SetEase(Ease::Linear)
                 ->SetAutoKill(false);
  StepTweens(11);
  EXPECT_FLOAT_EQ(v, 1.f);
  t->Restart();
  // No step has run yet, so Restart itself writes the start value. Reading the getter again would
  // have given 1 instead of 0.
  EXPECT_FLOAT_EQ(v, 0.f);
  StepTweens(5);
  EXPECT_NEAR(v, 0.5f, 1e-4);
}

TEST(Ease, CurvesStartAtZeroAndEndAtOne) {
  // The loop relies on Linear and OutElastic bounding a run of consecutive enum values; an ease
  // added outside them goes untested here.
  for (int e = int(Ease::Linear); e <= int(Ease::OutElastic); ++e) {
    EXPECT_NEAR(Evaluate(Ease(e), 0.f), 0.f, 1e-4) << e;
    EXPECT_NEAR(Evaluate(Ease(e), 1.f), 1.f, 1e-4) << e;
  }
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.f) << "out-back overshoots";
}
