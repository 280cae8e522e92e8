// The headless main loop: how many frames run for a frame or time limit, that events reach
// Input before the scene's frame, and that quitting and screenshots end the loop.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/device/MainLoop.h"
#include "engine/device/Screen.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// One run of the loop: its limits, its step and the frames expected. A 0 in frames or seconds
// means that limit is not set.
struct LimitCase {
  int frames;
  double seconds;
  double dt;
  int expectFrames;
};

class MainLoopLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(MainLoopLimits, StopsAfterTheRightFrameCount) {
  const LimitCase& c = GetParam();
  HeadlessPlatform platform;
  Scene scene;
  MainLoopOptions opt;
  opt.frames = c.frames;
  opt.seconds = c.seconds;
  opt.fixedDt = c.dt;
  MainLoop loop(platform, scene, opt);
  EXPECT_EQ(loop.Run(), 0);
  EXPECT_EQ(loop.frameCount(), c.expectFrames);
  EXPECT_EQ(Time::frameCount, c.expectFrames);
  EXPECT_EQ(platform.renderer().framesPresented(), c.expectFrames);
  EXPECT_NEAR(loop.simulatedSeconds(), c.expectFrames * c.dt, 1e-9);
  // The limit was reached inside Run, so a further Step has to refuse and must not start another
  // frame.
  EXPECT_FALSE(loop.Step());  // a stopped loop stays stopped
}

// The expected count is the seconds divided by the step: 10 s at 1/60 gives 600. Rounding matters
// in the row with 0.1: ten such steps added up as doubles come to slightly less than 1, and a
// plain comparison of that sum would run an eleventh frame.
INSTANTIATE_TEST_SUITE_P(Cases, MainLoopLimits,
                         ::testing::Values(LimitCase{600, 0, 1.0 / 60, 600}, LimitCase{1, 0, 1.0 / 60, 1},
                                           LimitCase{0, 10, 1.0 / 60, 600}, LimitCase{0, 1, 0.1, 10},
                                           LimitCase{0, 0.05, 1.0 / 60, 3},  // 2 frames are 0.0333 s
                                           LimitCase{50, 10, 1.0 / 60, 50},  // the first limit wins
                                           LimitCase{600, 1, 1.0 / 60, 60}));

/// Records what it saw of the input in its Update.
class KeyWatcher : public Component {
 public:
  // The key check is true only in the frame of the press, the pointer check in every frame while
  // it is held. Storing frame numbers makes that difference visible.
  void Update() override {
    if (Input::GetKeyDown(Key::Space)) downFrames.push_back(Time::frameCount);
    if (Input::PointerDown(1)) pointerFrames.push_back(Time::frameCount);
  }
  std::vector<int> downFrames, pointerFrames;
};

TEST(MainLoop, EventsReachInputAndSubscribersBeforeTheFrame) {
  Input::Reset();
  HeadlessPlatform platform;
  Scene scene;
  auto* w = scene.CreateObject("W")->AddComponent<KeyWatcher>();
  std::vector<InputEvent::Type> seen;
  Input::SubscriptionId id = Input::Subscribe([&](const InputEvent& e) {
    seen.push_back(e.type);
    return false;
  });
  MainLoop loop(platform, scene, {});
  // One frame without events, so the first press falls in frame 2 and not in the first frame.
  ASSERT_TRUE(loop.Step());
  platform.Push(InputEvent::KeyEvent(InputEvent::Type::KeyDown, Key::Space));
  platform.Push(InputEvent::Pointer(InputEvent::Type::PointerDown, 1, 5, 6));
  ASSERT_TRUE(loop.Step());  // frame 2 sees the key go down and the pointer held
  ASSERT_TRUE(loop.Step());  // frame 3: still held, no new press
  // Pushed before frame 4 and handled before that frame updates, so 4 is missing from the pointer
  // list. The key is never released and still reads as held at the end.
  platform.Push(InputEvent::Pointer(InputEvent::Type::PointerUp, 1, 5, 6));
  ASSERT_TRUE(loop.Step());
  EXPECT_EQ(w->downFrames, (std::vector<int>{2}));
  EXPECT_EQ(w->pointerFrames, (std::vector<int>{2, 3}));
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_TRUE(Input::GetKey(Key::Space));
  // The handler writes to a local list through a reference, so it has to go before that list does.
  Input::Unsubscribe(id);
  Input::Reset();
}

TEST(MainLoop, QuitEventAndQuitRequestStopTheLoop) {
  HeadlessPlatform platform;
  Scene scene;
  {
    MainLoop loop(platform, scene, {});
    ASSERT_TRUE(loop.Step());
    platform.Push(InputEvent{});  // Quit
    // The quit event is handled before the frame is run, so the count stays at 1.
    EXPECT_FALSE(loop.Step());
    EXPECT_EQ(loop.frameCount(), 1);
  }
  MainLoop loop(platform, scene, {});
  ASSERT_TRUE(loop.Step());
  // A request acts later than a quit event: the next Step still runs its frame, which makes the
  // count 2, and then reports the end.
  MainLoop::RequestQuit();
  EXPECT_FALSE(loop.Step());
  EXPECT_EQ(loop.frameCount(), 2);
}

TEST(MainLoop, ResizeUpdatesTheScreenSize) {
  HeadlessPlatform platform;
  Scene scene;
  MainLoop loop(platform, scene, {});
  platform.SetOutputSize({720, 1280});
  loop.Step();
  EXPECT_EQ(Screen::size(), (Vec2i{720, 1280}));
  platform.SetOutputSize({1280, 720});
  loop.Step();
  EXPECT_EQ(Screen::width, 1280);
}

TEST(MainLoop, TheGamesSleepTimeOutReachesThePlatform) {
  HeadlessPlatform platform;
  Scene scene;
  MainLoop loop(platform, scene, {});
  // The game only sets this shared value. The loop passes it on at every Step, so a change in the
  // middle of a run takes effect with the next frame.
  Screen::sleepTimeout = Screen::NeverSleep;
  loop.Step();
  EXPECT_TRUE(platform.neverSleep());
  Screen::sleepTimeout = Screen::SystemSetting;
  loop.Step();
  EXPECT_FALSE(platform.neverSleep());
  Screen::sleepTimeout = Screen::NeverSleep;
  loop.Step();
  EXPECT_TRUE(platform.neverSleep());
  // The value is static, so it is put back for the tests that follow.
  Screen::sleepTimeout = Screen::SystemSetting;
}

TEST(MainLoop, EachFrameAfterTheFirstMakesOneSoundLeftToTheLoop) {
  HeadlessPlatform platform;
  Scene scene;
  MainLoop loop(platform, scene, {});
  std::vector<int> madeAt;
  // Notes how many frames had been presented when each clip was made. The first Step makes none;
  // the second makes one clip with 1 frame shown and the third makes the other with 2.
  auto gen = [&] {
    madeAt.push_back(platform.renderer().framesPresented());
    return PcmBuffer{1, std::vector<float>(16, 0.f)};
  };
  AudioClip a("a", 1, gen), b("b", 1, gen);
  a.PrepareInLoop();
  b.PrepareInLoop();
  loop.Step();
  loop.Step();
  loop.Step();
  EXPECT_EQ(madeAt, (std::vector<int>{1, 2}));
}

TEST(MainLoop, ScreenshotIsSavedAtItsSecondAndEndsTheRun) {
  testing_support::TempDir dir;
  HeadlessPlatform platform({320, 200});
  Scene scene;
  MainLoopOptions opt;
  opt.screenshot = dir / "shot.png";
  opt.screenshotAt = 0.5;
  MainLoop loop(platform, scene, opt);
  EXPECT_EQ(loop.Run(), 0);
  // No frame or time limit is set, so only the screenshot ends the run. At the default step of
  // 1/60 s, 0.5 s is 30 frames.
  EXPECT_EQ(loop.frameCount(), 30);
  Image img = LoadPng(opt.screenshot);
  EXPECT_EQ(img.w, 320);
  EXPECT_EQ(img.h, 200);

  // The same options, but aimed at a folder that does not exist, so the write has to fail and show
  // in the exit code.
  MainLoopOptions bad = opt;
  bad.screenshot = dir / "missing-dir/shot.png";
  MainLoop failing(platform, scene, bad);
  EXPECT_EQ(failing.Run(), 1);  // a screenshot that cannot be written is a failed run
}

}  // namespace
