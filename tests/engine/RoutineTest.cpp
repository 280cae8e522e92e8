/*
 * Drives a Scene by hand, one Frame call with a chosen time step after another, and checks in
 * which frame routines and delayed calls run. The coroutines report through pointers to counters
 * in the test body, so progress can be read between frames. The later tests cover what ends a
 * routine early and what must carry on regardless.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {
class Host : public Component {};

// Counts before each wait: with n = 3 the start and two frames add one each, and a third frame
// only leaves the loop.
Routine CountFrames(int* counter, int n) {
  for (int i = 0; i < n; ++i) {
    ++*counter;
    co_await Wait::Frame();
  }
}

Routine Throwing(int* reached) {
  co_await Wait::Frame();
  ++*reached;
  throw std::runtime_error("boom");
}
}  // namespace

TEST(Routines, RunToFirstWaitAtOnceThenOncePerFrame) {
  Scene scene;
  auto* host = scene.CreateObject("h")->AddComponent<Host>();
  int n = 0;
  host->StartRoutine(CountFrames(&n, 3));
  EXPECT_EQ(n, 1);
  scene.Frame(0.016f);
  EXPECT_EQ(n, 2);
  scene.Frame(0.016f);
  scene.Frame(0.016f);
  scene.Frame(0.016f);
  EXPECT_EQ(n, 3);
  EXPECT_FALSE(host->HasRoutines());
}

TEST(Routines, InvokeFiresOnceInTheFirstFrameItsDelayHasPassed) {
  Scene scene;
  auto* host = scene.CreateObject("h")->AddComponent<Host>();
  std::vector<int> firedAt;
  host->Invoke(0.5, [&] { firedAt.push_back(Time::frameCount); });
  // Five steps of 0.1 reach the 0.5 delay; the other 55 frames would expose a second firing.
  for (int i = 0; i < 60; ++i) scene.Frame(0.1f);
  ASSERT_EQ(firedAt.size(), 1u);
  EXPECT_EQ(firedAt[0], 5);
}

TEST(Routines, StopWithTheirComponent) {
  Scene scene;
  SceneObject* o = scene.CreateObject("h");
  auto* host = o->AddComponent<Host>();
  int fired = 0, frames = 0;
  host->Invoke(0.2, [&] { ++fired; });
  host->StartRoutine(CountFrames(&frames, 100));
  o->SetActive(false);  // deactivation ends routines
  for (int i = 0; i < 10; ++i) scene.Frame(0.1f);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(frames, 1);

  o->SetActive(true);
  host->Invoke(0.2, [&] { ++fired; });
  scene.Destroy(o);
  for (int i = 0; i < 10; ++i) scene.Frame(0.1f);
  EXPECT_EQ(fired, 0) << "a destroyed component's delayed invoke must not fire";
}

TEST(Routines, ExceptionEndsOnlyThatRoutine) {
  Scene scene;
  auto* host = scene.CreateObject("h")->AddComponent<Host>();
  std::vector<std::string> errors;
  Log::SetSink([&](Log::Level l, std::string_view s) {
    if (l == Log::Level::Error) errors.emplace_back(s);
  });
  int reached = 0, frames = 0;
  host->StartRoutine(Throwing(&reached));
  host->StartRoutine(CountFrames(&frames, 5));
  for (int i = 0; i < 6; ++i) scene.Frame(0.016f);
  // The sink refers to the local errors, so it must go before the ASSERT below can return early.
  Log::SetSink({});
  EXPECT_EQ(reached, 1);
  EXPECT_EQ(frames, 5);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

TEST(Routines, DelayedDestroy) {
  Scene scene;
  SceneObject* o = scene.CreateObject("victim");
  Handle<SceneObject> h(o);
  scene.DestroyDelayed(o, 2.0);
  // 19 steps give 1.9 s; the 0.11 step then reaches 2.01, clear of rounding at 2.0.
  for (int i = 0; i < 19; ++i) scene.Frame(0.1f);
  EXPECT_TRUE(h) << "still there before 2 s";
  scene.Frame(0.11f);
  EXPECT_FALSE(h);
}
