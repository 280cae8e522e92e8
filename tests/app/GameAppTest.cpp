/*
 * Drives GameApp through a real Scene and checks posted and delayed actions, the orientation
 * routine, placeholder text and destruction. Each fixture test starts with one CountingApp that
 * has already run its first frame, then moves time on by calling scene.Frame with a chosen step.
 * The screen size and the log sink are shared by the whole process, so set-up writes the size anew
 * and tear-down removes the sink.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/device/Screen.h"

using namespace engine;

namespace {
// Counts how often the orientation routine starts.
class CountingApp : public GameApp {
 public:
  int orientationRoutines = 0;

 protected:
  Routine OnOrientationChange() override {
    ++orientationRoutines;
    // The co_await makes this function a coroutine; without it there would be no Routine to
    // return.
    co_await Wait::Frame();
  }
};

class GameAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The size is in place before the app exists, so the first frame sees no change and the
    // orientation test can start from a count of zero.
    Screen::width = 1280;
    Screen::height = 720;
    app = scene.CreateObject("GameApp")->AddComponent<CountingApp>();
    scene.Frame(0.016f);  // Start
  }
  // A sink set in a test refers to that test's local vector, which is gone by now. Clearing it
  // here, before the scene member is destroyed, keeps later log lines away from it.
  void TearDown() override { Log::SetSink({}); }
  Scene scene;
  CountingApp* app = nullptr;
};
}  // namespace

TEST_F(GameAppTest, InstanceAndNeverSleepAreSetOnCreation) {
  EXPECT_EQ(GameApp::Instance(), app);
  EXPECT_EQ(Screen::sleepTimeout, Screen::NeverSleep);
  EXPECT_EQ(app->GetResolution(), (Vec2i{1280, 720}));
}

TEST_F(GameAppTest, PostedActionsRunInOrderInTheNextDrain) {
  std::vector<int> ran;
  app->Post([&] { ran.push_back(1); });
  app->Post([&] { ran.push_back(2); });
  EXPECT_TRUE(ran.empty());
  scene.Frame(0.016f);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(GameAppTest, AnActionThatPostsItselfRunsOncePerFrame) {
  int runs = 0;
  // The lambda names itself by reference, so this variable has to stay alive for as long as frames
  // run.
  std::function<void()> again = [&] {
    ++runs;
    app->Post(again);
  };
  app->Post(again);
  // An action posted while the queue drains waits for the next frame, so four frames give four
  // runs; if the drain took it at once, the first Frame would never return.
  for (int i = 0; i < 4; ++i) scene.Frame(0.016f);
  EXPECT_EQ(runs, 4);
}

TEST_F(GameAppTest, AThrowingActionIsLoggedAndTheOthersStillRun) {
  std::vector<std::string> errors;
  Log::SetSink([&](Log::Level l, std::string_view s) {
    if (l == Log::Level::Error) errors.emplace_back(s);
  });
  int ran = 0;
  app->Post([] { throw std::runtime_error("bad action"); });
  app->Post([&] { ++ran; });
  app->Post([&] { ++ran; });
  scene.Frame(0.016f);
  EXPECT_EQ(ran, 2);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("bad action"), std::string::npos);
}

TEST_F(GameAppTest, DelayedActionsRunIndependentlyAndOutliveTheirPoster) {
  std::vector<std::string> fired;
  {
    SceneObject* dialog = scene.CreateObject("dialog");
    app->PostDelayed(0.3f, [&] { fired.push_back("a"); });
    app->PostDelayed(0.1f, [&] { fired.push_back("b"); });
    scene.Destroy(dialog);  // the poster goes; its delayed action still runs
  }
  // Two steps reach 0.2 s, past the 0.1 s of "b" but short of the 0.3 s of "a". Five more reach
  // 0.7 s, which leaves room for rounding.
  for (int i = 0; i < 2; ++i) scene.Frame(0.1f);
  EXPECT_EQ(fired, (std::vector<std::string>{"b"}));
  for (int i = 0; i < 5; ++i) scene.Frame(0.1f);
  EXPECT_EQ(fired, (std::vector<std::string>{"b", "a"}));
}

TEST_F(GameAppTest, OneOrientationRoutinePerFrameWithAChangedResolution) {
  scene.Frame(0.016f);
  EXPECT_EQ(app->orientationRoutines, 0);
  Screen::width = 720;
  Screen::height = 1280;
  scene.Frame(0.016f);
  // Nothing changed since the frame before, so this one must not start a second routine.
  scene.Frame(0.016f);
  EXPECT_EQ(app->orientationRoutines, 1);
  EXPECT_EQ(app->GetResolution(), (Vec2i{720, 1280}));
  // Width and height change in separate frames here, and each change counts: 1 + 1 + 1 = 3. The
  // swap above changed both within one frame and counted once.
  Screen::width = 800;
  scene.Frame(0.016f);
  Screen::height = 600;
  scene.Frame(0.016f);
  EXPECT_EQ(app->orientationRoutines, 3);
}

// With one argument each {} is filled and {1} stays as it is; with several, the numbered forms are
// filled and {} stays. In the last case {1} turns into the text {2}, which the second argument
// then replaces.
TEST(GameAppText, PlaceholderForms) {
  struct Case {
    std::string got, want;
  };
  const Case cases[] = {
      {GameApp::GetLangText("{} and {}", "7"), "7 and 7"},
      {GameApp::GetLangText("left {1} as is", "7"), "left {1} as is"},
      {GameApp::GetLangText("{2} after {1}", "a", "b"), "b after a"},
      {GameApp::GetLangText("{1}{2}{3} {x} {}", "a", "b", "c"), "abc {x} {}"},
      {GameApp::GetLangText("{1}", "{2}", "b"), "b"},  // plain substitution in order
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST_F(GameAppTest, DestroyLeavesTheParentAtOnce) {
  SceneObject* parent = scene.CreateObject("stack");
  SceneObject* a = scene.CreateObject("a", parent);
  scene.CreateObject("b", parent);
  GameApp::Destroy(a);
  EXPECT_EQ(parent->childCount(), 1);
  // Only "b" is left as child 0. Given a component, Destroy removes the whole object that carries
  // it.
  GameApp::Destroy(parent->GetChild(0)->AddComponent<CountingApp>());
  EXPECT_EQ(parent->childCount(), 0);
}
