#pragma once
// The game scene as the window opens it, on the home screen, on the headless platform: a
// fresh store and data folder, the device simulator, every layout. `before` runs on the
// fresh store before anything is built (a stored state to start from).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/CoinEnglish.h"
#include "app/DateUtil.h"
#include "bridge/sim/KestrelDeviceSim.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Paths.h"
#include "engine/store/MemoryStore.h"
#include "match/SnakeGame.h"
#include "meta/ActRig.h"
#include "meta/SignInDlg.h"
#include "meta/SnakeAct.h"
#include "meta/UIHome.h"
#include "player/OwnInfo.h"
#include "player/StorageSnake.h"
#include "scene/GameScene.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

class HomeRig {
 public:
  explicit HomeRig(engine::Vec2i size = {1280, 720}, const std::function<void()>& before = nullptr)
      : app(size) {
    engine::Prefs::Install(std::make_unique<engine::MemoryStore>());
    engine::Paths::SetDataDir(dir.path());
    engine::DeviceInfo::SetModelName("Test Phone 7");
    SignInDlg::isAutoJump = false;
    Sim().Reset();
    if (before) before();
    GameSceneOptions o;
    o.home = true;
    scene = BuildGameScene(app.scene(), o);
    act = scene->act;
    home = act->home;
    app.Step();
  }
  ~HomeRig() { EndActRig(act); }

  /// A `before` for tests about other things: today's sign-in is claimed, so its dialog
  /// does not open over the home screen by itself.
  static void SignedIn() { StorageSnake::SetSignInDay(DateUtil::GetCurrDayInt()); }
  static KestrelPlatBridge::KestrelDeviceSim& Sim() { return KestrelPlatBridge::KestrelDeviceSim::Ins(); }
  /// The analytics events sent so far, in order.
  static std::vector<std::string> Events() {
    std::vector<std::string> out;
    for (const auto& c : Sim().Calls())
      if (c.method == "AnalysisLog" && !c.args.empty()) out.push_back(std::get<std::string>(c.args[0]));
    return out;
  }

  testing_support::TempDir dir;
  testing_support::TestApp app;
  GameScene* scene = nullptr;
  SnakeAct* act = nullptr;
  UIHome* home = nullptr;
};
