#pragma once
// The game activity over the game's start-up on the headless platform, with the least of a
// scene it needs: a home panel holding only the coin label, the level label and the
// remove-ads button, the toast layer with a plain toast, the dialog layer and the fade,
// and a gift pack sequence of the test's own. Fresh store and data folder per rig.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ResAssets.h"
#include "app/Toast.h"
#include "app/UITransition.h"
#include "bridge/KestrelBridge.h"
#include "bridge/sim/KestrelDeviceSim.h"
#include "engine/core/Scene.h"
#include "engine/device/Paths.h"
#include "engine/loc/Localization.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "match/SnakeGame.h"
#include "meta/GameStartup.h"
#include "meta/GiftPkgLogic.h"
#include "meta/SnakeAct.h"
#include "meta/UIHome.h"
#include "player/OwnInfo.h"
#include "player/SoundMgr.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

/// What a rig with the game activity undoes when it ends: the match, the device's state, the
/// bridge's handlers and the store.
inline void EndActRig(SnakeAct* act) {
  if (act && act->game) act->game->GameExit();
  KestrelPlatBridge::KestrelDeviceSim::Ins().Reset();
  KestrelBridge::PaySuccessCB = nullptr;
  KestrelBridge::PaySkuInfoCB = nullptr;
  engine::Prefs::Install(nullptr);
}

class ActRig {
 public:
  /// `before` runs on the fresh store before anything is built.
  explicit ActRig(std::vector<GiftCfgItem> packs = {}, const std::function<void()>& before = nullptr) {
    using namespace engine;
    Prefs::Install(std::make_unique<MemoryStore>());
    Paths::SetDataDir(dir.path());
    if (before) before();
    Localization::Init();
    OwnInfo::Ins().Load();
    Sim().Reset();
    GameStartupSteps steps;
    steps.services = [&s = app.scene()] { s.CreateObject("SoundMgr")->AddComponent<SoundMgr>(); };
    GameParts parts = StartGame(app.scene(), steps);

    Scene& s = app.scene();
    s.CreateObject("ResAssets")->AddComponent<ResAssets>()->layToast =
        Template{"layToast", [](SceneObject* parent) {
                   RectTransform* rt = RectTransform::Create(parent, "Toast");
                   auto* toast = rt->gameObject()->AddComponent<UIToast>();
                   toast->canvas.Reset(rt->gameObject()->AddComponent<CanvasGroup>());
                   toast->label.Reset(
                       RectTransform::Create(rt->gameObject(), "Text")->gameObject()->AddComponent<Text>());
                   return rt->gameObject();
                 }};
    SceneObject* canvas = Canvas::Create(s, "Canvas")->gameObject();
    SceneObject* dlgMgr = RectTransform::Create(canvas, "DlgMgr")->gameObject();
    RectTransform::Create(canvas, "Toasts")->gameObject()->AddComponent<ToastMgr>();
    SceneObject* curtain = RectTransform::Create(canvas, "UITransition")->gameObject();
    auto* transition = curtain->AddComponent<UITransition>();
    transition->image.Reset(curtain->AddComponent<UiImage>());
    curtain->SetActive(false);

    SceneObject* panel = RectTransform::Create(canvas, "UIHome")->gameObject();
    panel->SetActive(false);
    auto* gift = panel->AddComponent<GiftPkgLogic>();
    gift->config.items = std::move(packs);
    home = panel->AddComponent<UIHome>();
    home->lblCoin.Reset(RectTransform::Create(panel, "lblCoin")->gameObject()->AddComponent<Text>());
    home->lblLvl.Reset(RectTransform::Create(panel, "lblLvl")->gameObject()->AddComponent<Text>());
    home->btnNoAd.Reset(RectTransform::Create(panel, "btnNoAd")->gameObject());
    panel->SetActive(true);

    SceneObject* actObj = s.CreateObject("SnakeAct");
    actObj->SetActive(false);
    act = actObj->AddComponent<SnakeAct>();
    act->DlgMgr.Reset(dlgMgr);
    act->home = home;
    act->game = parts.game;
    act->transition = transition;
    actObj->SetActive(true);
    app.Step();
  }
  ~ActRig() { EndActRig(act); }

  static KestrelPlatBridge::KestrelDeviceSim& Sim() { return KestrelPlatBridge::KestrelDeviceSim::Ins(); }
  /// The text of the latest toast, or "" when none is on screen.
  static std::string Toast() {
    UIToast* t = ToastUtil::current.get();
    return t && t->label ? t->label->text() : "";
  }

  testing_support::TempDir dir;
  testing_support::TestApp app;
  SnakeAct* act = nullptr;
  UIHome* home = nullptr;
};
