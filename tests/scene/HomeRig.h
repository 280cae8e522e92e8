#pragma once
// The home screen on the headless platform, as the game builds it: the application object,
// the bridge with the SDK simulator and the match driver (the game's start-up), the shell
// (toasts, dialog layer, fade), the home canvas and the game activity over them, on a fresh
// store. Nothing of the match is drawn.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/CoinEnglish.h"
#include "app/DateUtil.h"
#include "app/GameApp.h"
#include "app/Toast.h"
#include "bridge/KestrelBridge.h"
#include "bridge/sim/KestrelDeviceSim.h"
#include "engine/assets/Atlas.h"
#include "engine/core/Scene.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Paths.h"
#include "engine/loc/Localization.h"
#include "engine/store/MemoryStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "match/ResSnake.h"
#include "match/SnakeGame.h"
#include "match/SnakePalette.h"
#include "meta/ActRig.h"
#include "meta/ChargeData.h"
#include "meta/GameStartup.h"
#include "meta/GiftPkgLogic.h"
#include "meta/SignInDlg.h"
#include "meta/SnakeAct.h"
#include "meta/TaskDlg.h"
#include "meta/UIHome.h"
#include "player/OwnInfo.h"
#include "player/SoundMgr.h"
#include "scene/HomeLayout.h"
#include "scene/ReadyLayout.h"
#include "scene/ShellLayout.h"
#include "scene/art/GameArt.h"
#include "scene/audio/GameSounds.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

class HomeRig {
 public:
  /// `before` runs on the fresh store before anything is built (a stored state to start from).
  explicit HomeRig(engine::Vec2i size = {1280, 720}, const std::function<void()>& before = nullptr)
      : app(size) {
    engine::Prefs::Install(std::make_unique<engine::MemoryStore>());
    engine::Paths::SetDataDir(dir.path());
    engine::DeviceInfo::SetModelName("Test Phone 7");
    SignInDlg::isAutoJump = false;
    if (before) before();
    static const bool art = [] {
      AddGameArt(engine::Atlas::Main());
      engine::Atlas::Main().Build();
      GameSounds::Build();
      return true;
    }();
    (void)art;
    engine::Localization::Init();
    engine::Tweens::Install(app.scene());
    OwnInfo::Ins().Load();
    Sim().Reset();
    GameStartupSteps steps;
    steps.services = [this] {
      app.scene().CreateObject("SoundMgr")->AddComponent<SoundMgr>();
      // The pictures and colours the idle snake dresses in.
      auto* res = app.scene().CreateObject("ResSnake")->AddComponent<ResSnake>();
      for (int i = 0; i < kEyeCount; ++i) res->eyes.push_back(&engine::Atlas::Main().Get(EyeSpriteName(i)));
      for (int i = 0; i < kMouthCount; ++i)
        res->mouths.push_back(&engine::Atlas::Main().Get(MouthSpriteName(i)));
      res->colors = SnakePalette::Colors();
      res->layReady = ReadyLayout::Template();
    };
    GameParts parts = StartGame(app.scene(), steps);
    ShellRefs shell = BuildShell(app.scene());
    HomeRefs refs = BuildHome(app.scene());
    engine::SceneObject* actObj = app.scene().CreateObject("SnakeAct");
    actObj->SetActive(false);
    act = actObj->AddComponent<SnakeAct>();
    act->DlgMgr.Reset(shell.dlgMgr);
    act->uiBG.Reset(refs.uiBG);
    act->uiParticle.Reset(refs.uiParticle);
    act->home = refs.home;
    act->theme = refs.theme;
    act->transition = shell.transition;
    act->game = parts.game;
    actObj->SetActive(true);
    home = refs.home;
    app.Step();
  }
  ~HomeRig() { EndActRig(act); }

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
  SnakeAct* act = nullptr;
  UIHome* home = nullptr;
};
