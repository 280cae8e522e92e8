// What a desktop player expects of the game in a window, on the headless platform with the
// events the window sends: a window that loses the focus (or goes to the background) holds
// the match still and silent until it is back; F12 writes a screenshot into the data folder
// and says so; F10 or a controller's Start opens the settings on the home screen, where the
// controller's B closes them again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "HomeRig.h"
#include "SceneStart.h"
#include "app/AppPause.h"
#include "app/Toast.h"
#include "arena/SnakeObj.h"
#include "engine/assets/Image.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "meta/DesktopKeys.h"
#include "meta/SettingDlg.h"

using engine::InputEvent;

namespace {

/// The loudest sample the mixer makes over a few milliseconds of a steady tone.
float Loudness() {
  auto tone = std::make_shared<engine::PcmBuffer>();
  tone->samples.assign(4800, 0.5f);
  engine::Mixer& mixer = engine::Mixer::Instance();
  const engine::VoiceId voice = mixer.Play(tone, {1, 1, true});
  std::vector<float> out(2 * 256);
  mixer.Render(out.data(), 256);
  mixer.Stop(voice);
  float peak = 0;
  for (float v : out) peak = std::max(peak, std::fabs(v));
  return peak;
}

void Send(testing_support::TestApp& app, InputEvent::Type t) {
  engine::Input::Dispatch(InputEvent::Of(t));
  app.Step();
}

TEST(DesktopHabits, AWindowAwayHoldsTheMatchStillAndSilentUntilItIsBack) {
  struct Case {
    const char* what;
    InputEvent::Type away, back;
  } cases[] = {{"focus", InputEvent::Type::FocusLost, InputEvent::Type::FocusGained},
               {"background", InputEvent::Type::Paused, InputEvent::Type::Resumed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TestApp app;
    GameSceneOptions timing;
    timing.mode = PlayMold::Timing;
    GameScene* gs = scene_test::Start(app, timing, 5);
    app.StepSeconds(1.5);
    SnakeObj* me = gs->game->character;
    ASSERT_NE(me, nullptr);
    ASSERT_GT(Loudness(), 0.1f);

    Send(app, c.away);
    EXPECT_TRUE(AppPause::Held());
    const engine::Vec3 at = me->head->position;
    const float clock = gs->game->timeLast;
    app.StepSeconds(2);
    EXPECT_EQ(me->head->position, at) << "the player's snake stands";
    EXPECT_EQ(gs->game->timeLast, clock);
    EXPECT_EQ(Loudness(), 0.f);

    Send(app, c.back);
    EXPECT_FALSE(AppPause::Held());
    EXPECT_EQ(engine::Time::timeScale, 1.f);
    app.StepSeconds(0.5);
    EXPECT_NE(me->head->position, at) << "and moves on";
    EXPECT_GT(Loudness(), 0.1f);
    scene_test::End(*gs->game);
  }
}

TEST(DesktopHabits, F12WritesTheNextFrameIntoTheDataFolderAndSaysSo) {
  HomeRig rig({1280, 720}, HomeRig::SignedIn);
  rig.app.PressKey(engine::Key::F12);
  rig.app.Step(2);
  std::vector<std::filesystem::path> shots;
  for (const auto& f : std::filesystem::directory_iterator(rig.dir.path()))
    if (f.path().extension() == ".png") shots.push_back(f.path());
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].filename().string().rfind("screenshot-", 0), 0u) << shots[0];
  const engine::Image img = engine::LoadPng(shots[0].string());
  EXPECT_EQ(img.w, 1280);
  EXPECT_EQ(img.h, 720);
  ASSERT_TRUE(ToastUtil::current);
  EXPECT_NE(ToastUtil::current->label->text().find(shots[0].filename().string()), std::string::npos)
      << ToastUtil::current->label->text();
  // A second one in the same second does not overwrite the first.
  EXPECT_NE(DesktopKeys::ShotPath(0), "");
  const std::string first = DesktopKeys::ShotPath(1'700'000'000);
  ASSERT_TRUE(engine::SavePng(img, first));
  EXPECT_NE(DesktopKeys::ShotPath(1'700'000'000), first);
}

TEST(DesktopHabits, F10AndTheControllersStartOpenTheSettingsAtHomeAndBClosesThem) {
  HomeRig rig({1280, 720}, HomeRig::SignedIn);
  auto press = [&](engine::ControllerButton b) {
    InputEvent e;
    e.type = InputEvent::Type::ControllerButtonDown;
    e.button = b;
    engine::Input::Dispatch(e);
    e.type = InputEvent::Type::ControllerButtonUp;
    engine::Input::Dispatch(e);
    rig.app.Step();
  };
  rig.app.PressKey(engine::Key::F10);
  rig.app.StepSeconds(0.4);
  EXPECT_TRUE(SettingDlg::Showing());
  press(engine::ControllerButton::B);
  rig.app.StepSeconds(0.4);
  EXPECT_FALSE(SettingDlg::Showing()) << "B is the back key";
  press(engine::ControllerButton::Start);
  rig.app.StepSeconds(0.4);
  EXPECT_TRUE(SettingDlg::Showing());
}

}  // namespace
