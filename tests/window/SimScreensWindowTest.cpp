// The simulated device's screens in a real window under Xvfb, over the game's home screen,
// landscape and portrait: each screen the game asks for is drawn above every canvas of the
// game, and a share lands on the window's clipboard. With GLOWCOIL_SHOTS set to a folder
// the frames are saved there as sim-<screen>-<W>x<H>.png (scripts/screenshots does that).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/DateUtil.h"
#include "bridge/KestrelBridge.h"
#include "bridge/sim/KestrelDeviceSim.h"
#include "bridge/sim/SimScreens.h"
#include "engine/assets/Atlas.h"
#include "engine/assets/Image.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/device/MainLoop.h"
#include "engine/device/Paths.h"
#include "engine/device/Screen.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "match/SnakeData.h"
#include "match/SnakeGame.h"
#include "meta/SnakeAct.h"
#include "player/StorageSnake.h"
#include "scene/GameScene.h"
#include "support/TempDir.h"

using namespace engine;
using KestrelPlatBridge::KestrelDeviceSim;
using KestrelPlatBridge::SimScreens;

namespace {

bool Near(const uint8_t* px, unsigned rgb, int tol) {
  return std::abs(px[0] - int((rgb >> 16) & 255)) <= tol && std::abs(px[1] - int((rgb >> 8) & 255)) <= tol &&
         std::abs(px[2] - int(rgb & 255)) <= tol;
}

SceneObject* FindNamed(SceneObject* o, const std::string& name) {
  if (o->name() == name) return o;
  for (int i = 0; i < o->childCount(); ++i)
    if (SceneObject* found = FindNamed(o->GetChild(i), name)) return found;
  return nullptr;
}

/// The window pixel at `dx`, `dy` pixels from the top-left corner of the named object's
/// rectangle (negative: from its right or bottom edge, clamped to the window).
Vec2 Spot(Scene& scene, const std::string& name, float dx, float dy) {
  for (int i = 0; i < scene.rootCount(); ++i)
    if (SceneObject* o = FindNamed(scene.GetRoot(i), name)) {
      const Rect r = o->GetComponent<RectTransform>()->ScreenRect();
      const float x = dx >= 0 ? r.x + dx : r.x + r.w + dx;
      const float y = dy >= 0 ? r.y + dy : std::min(r.y + r.h, float(Screen::height)) + dy;
      return {x, y};
    }
  ADD_FAILURE() << "no object " << name;
  return {};
}

/// One screen: how the game asks for it, and where (an object, an offset from its corner)
/// only that screen puts its colour.
struct ScreenCase {
  const char* name;
  std::function<void()> open;
  const char* object;
  float dx, dy;
  unsigned rgb;
};

void ShowEachScreen(Vec2i size) {
  auto platform = SdlPlatform::Create(size);
  ASSERT_NE(platform, nullptr);
  testing_support::TempDir dir;
  Prefs::Install(std::make_unique<MemoryStore>());
  Paths::SetDataDir(dir.path());
  // Today's sign-in is claimed, so its dialog does not open over the home screen.
  StorageSnake::SetSignInDay(DateUtil::GetCurrDayInt());
  Random::InitState(7);
  SnakeData::Ins() = SnakeData();
  KestrelDeviceSim::Install();
  KestrelDeviceSim::Ins().Reset();
  SimScreens::Install({}, [&](const std::string& text) { platform->SetClipboard(text); });
  Scene scene;
  GameSceneOptions options;
  options.home = true;
  GameScene* game = BuildGameScene(scene, options);
  EventSystem events(scene);
  Atlas::Main().Upload(platform->renderer());
  MainLoop loop(*platform, scene, {});
  Image frame;
  bool grab = false;
  loop.SetAfterRender([&] {
    if (grab) {
      EXPECT_TRUE(platform->renderer().ReadPixels(&frame));
    }
    grab = false;
  });
  // Frames follow the wall clock, so waits are in seconds: a loaded machine draws fewer.
  auto run = [&](double seconds) {
    const double end = loop.simulatedSeconds() + seconds;
    while (loop.simulatedSeconds() < end) EXPECT_TRUE(loop.Step());
  };
  run(1.5);  // the home screen has faded in

  const std::string share = "I scored 4,200 points in Glowcoil! https://glowcoil.example/get";
  const std::vector<ScreenCase> screens = {
      {"video", [] { KestrelBridge::AdvertRewardShow("Home", "VideoCoin", [] {}); }, "SimAdvert", 2, 2,
       0x0A0C16},
      {"interstitial", [] { KestrelBridge::AdvertInterstitialShow("GameOver"); }, "SimAdvert", 2, 2,
       0x0A0C16},
      // Between Cancel and Buy, below them.
      {"purchase", [] { KestrelBridge::PayBuyItem("coin03"); }, "SimSheet", 0, -3, 0xFFFFFF},
      // The panel's margin left of its rows.
      {"leaderboard", [] { KestrelBridge::SocialRankOpen("glowcoil_best_score"); }, "SimBoardPanel", 5, 300,
       0x131A2E},
      {"share", [&] { KestrelBridge::AppShare("Glowcoil", share); }, "SimToast", 10, 30, 0x202431},
  };
  KestrelBridge::SocialRankUpload("glowcoil_best_score", 5120);
  const char* shots = std::getenv("GLOWCOIL_SHOTS");
  for (const ScreenCase& s : screens) {
    SCOPED_TRACE(s.name);
    s.open();
    run(0.5);
    grab = true;
    EXPECT_TRUE(loop.Step());
    ASSERT_FALSE(frame.empty());
    if (shots) {
      SavePng(frame, std::string(shots) + "/sim-" + s.name + "-" + std::to_string(size.x) + "x" +
                         std::to_string(size.y) + ".png");
    }
    Vec2 at = Spot(scene, s.object, s.dx, s.dy);
    if (std::string(s.name) == "purchase") at.x = float(frame.w) / 2;
    const uint8_t* px =
        frame.px(std::clamp(int(at.x), 0, frame.w - 1), std::clamp(int(at.y), 0, frame.h - 1));
    EXPECT_TRUE(Near(px, s.rgb, 14)) << int(px[0]) << "," << int(px[1]) << "," << int(px[2]) << " at " << at.x
                                     << "," << at.y;
    // Leave every screen the way a player would, so the next one opens on the home screen.
    if (KestrelPlatBridge::SimScreens* sim = SimScreens::Ins(); sim->busy()) {
      if (std::string(s.name) == "interstitial") run(SimScreens::kInterstitialSeconds);
      if (std::string(s.name) == "purchase")
        sim->OnBtnCancel();
      else
        sim->OnBtnClose();
    }
    EXPECT_FALSE(SimScreens::Ins()->busy());
    run(0.2);
  }
  EXPECT_EQ(platform->GetClipboard(), share);
  if (game->game && game->game->status != GameStatus::Waiting) game->game->GameExit();
  KestrelDeviceSim::Ins().Reset();
  KestrelBridge::PaySuccessCB = nullptr;
  KestrelBridge::PaySkuInfoCB = nullptr;
  Prefs::Install(nullptr);
}

// One test for both windows, so no other test of this program owns the clipboard meanwhile.
TEST(SimScreensWindow, EachScreenIsDrawnAboveTheGameInEitherOrientation) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the window tests run under xvfb-run)";
  for (Vec2i size : {Vec2i{1280, 720}, Vec2i{720, 1280}}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    ShowEachScreen(size);
  }
}

}  // namespace
