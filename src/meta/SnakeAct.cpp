/*
 * Connects the home screen, theme screen and match driver, and turns device messages into stored
 * purchases and displayed prices. OnCreate wires the parts and registers the bridge callbacks;
 * later switches hand their steps to the transition, so leaving one view and showing the next
 * happen inside the fade. A purchase runs from the message through the order check to Grant, which
 * writes the store within one transaction, and the screen is updated only after the commit. The
 * match status, with the theme screen's visibility, decides what the back key does.
 */
#include "meta/SnakeAct.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/AppPause.h"
#include "app/DateUtil.h"
#include "app/GameApp.h"
#include "app/Toast.h"
#include "app/UITransition.h"
#include "arena/SnakeItems.h"
#include "arena/SnakeMap.h"
#include "bridge/BridgeSettings.h"
#include "bridge/KestrelBridge.h"
#include "bridge/PayMessage.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/store/KeyValueStore.h"
#include "match/MatchHud.h"
#include "match/SnakeData.h"
#include "match/SnakeGame.h"
#include "match/SnakeViews.h"
#include "meta/ChargeData.h"
#include "meta/ExitGameDlg.h"
#include "meta/GiftPkgLogic.h"
#include "meta/MarketDlg.h"
#include "meta/RateUsDlg.h"
#include "meta/SettingDlg.h"
#include "meta/TaskDlg.h"
#include "meta/UIHome.h"
#include "meta/UITheme.h"
#include "player/AnaLog.h"
#include "player/StorageSnake.h"

namespace {

void SetActive(const engine::Handle<engine::SceneObject>& o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

void SnakeAct::Awake() {
  MatchScreen::Awake();
  Ins = this;
}

void SnakeAct::OnDestroy() {
  MatchScreen::OnDestroy();
  // Cleared only by its current owner, so destroying an older screen does not drop a newer one
  // that has already taken Ins.
  if (Ins == this) Ins = nullptr;
}

void SnakeAct::OnCreate() {
  Activity::OnCreate();
  SettingDlg::FirstOpenCheck();
  SettingDlg::ApplyOptions();
  KestrelBridge::InitAdvertCB();
  if (DlgMgr) DlgMgr->SetActive(true);
  SnakeMap::Ins().Init(map);
  if (home) home->OnCreate(this);
  if (theme) theme->ctx = this;
  if (game) game->OnCreate(this);
  // The home screen is in front: the match's HUD waits for a match.
  if (game && game->hud) game->hud->SetVisible(false);
  // The item table is static and outlives the screen, so a second set-up keeps the rows already
  // read.
  if (SnakeItems::items.empty()) SnakeItems::ReadConfig();
  KestrelBridge::PaySuccessCB = [this](const std::string& message) { OnPaySuccess(message); };
  RateUsDlg::GameStartTime = DateUtil::CurrentTimeMillis();
  KestrelBridge::PaySkuInfoCB = [](const std::string& message) { OnPaySkuInfo(message); };
  try {
    TaskDlg::InitTask();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("daily tasks not prepared: ") + e.what());
  }
  // The home screen showed before the tasks were read: its dot follows them now.
  if (home) home->CheckTaskRedP();
}

void SnakeAct::BackHomeFromGame() {
  DismissAll();                                  // what the match still shows goes with it
  if (game) game->status = GameStatus::Waiting;  // the match stops advancing at once
  transition->Show(
      [this] {
        if (game) game->GameExit();
      },
      [this] {
        SetActive(uiBG, true);
        SetActive(uiShadow, false);
        SetActive(uiParticle, true);
        if (home) home->Show(false);
        RateUsDlg::ShowDlg();
      },
      [] { ToastUtil::Cancel(); }, kFadeFromGame);
}

void SnakeAct::ReplayFromGame() {
  DismissAll();
  transition->Show(
      [this] {
        if (game) game->GameExit();
      },
      [this] {
        // The mode is read from SnakeData when this step runs, not captured when the replay is
        // asked for.
        if (game) game->GameStart(SnakeData::Ins().mold);
      },
      [] { ToastUtil::Cancel(); }, kFadeFromGame);
}

void SnakeAct::BackHomeFromTheme() {
  transition->Show(
      [this] {
        if (theme) theme->Hide();
      },
      [this] {
        if (home) home->Show(true);
      },
      [] { ToastUtil::Cancel(); }, kFadeShort);
}

void SnakeAct::OnBackPressed(bool) {
  // Tested before the match status: with no match running the status is Waiting, and the last
  // branch would leave the game instead of returning home.
  if (theme && theme->IsShowing()) {
    theme->OnBtnBack();
    return;
  }
  const GameStatus status = game ? game->status : GameStatus::Waiting;
  if (status == GameStatus::Playing) {
    ExitGameDlg::ShowDlg();
    return;
  }
  // Between the player's death and its dialog the match is still on screen: leaving the
  // game then would throw the match away unasked.
  if (status != GameStatus::Waiting) return;
  if (GameApp* app = GameApp::Instance()) app->ExitGame();
}

void SnakeAct::AppShare(const std::string& scene, int score) {
  const auto& settings = KestrelPlatBridge::BridgeSettings::Get();
  const std::string msg = "Oh my god! I grew a Big Worm and scored " + std::to_string(score) +
                          " points. Try to beat my high score!  " + settings.shareLink;
  KestrelBridge::AppShare(settings.shareTitle, msg);
  AnaLog::ShareBtnShare(scene);
}

void SnakeAct::OnPaySuccess(const std::string& message) {
  using KestrelPlatBridge::PayMessage;
  const std::optional<std::string> sku = PayMessage::ProductId(message);
  if (!sku) {
    ToastUtil::Show(engine::Localization::Translate("ToastBuyInvalid"));
    return;
  }
  const std::string order = PayMessage::OrderId(message);
  // A store can deliver the same order more than once, so a recorded order stops here, before
  // anything is written. An empty order id has nothing to look up and is not recorded below
  // either.
  if (!order.empty() && StorageSnake::GetOrderGranted(order)) {
    engine::Log::Info("purchase order " + order + " was credited before; not again");
    ToastUtil::Show(engine::Localization::Translate("ToastBuyRepeat"));
    return;
  }
  {
    // The product and the record of its order land together or not at all: a kill in the
    // middle leaves neither, so the store's next delivery of the order credits it once.
    engine::Transaction grant;
    // Grant returns false only before its first write, so leaving here without Commit drops no
    // reward.
    if (!Grant(*sku)) {
      engine::Log::Error("purchase of unknown product " + sku->substr(0, 64) + "; nothing credited");
      ToastUtil::Show(engine::Localization::Translate("ToastBuyUnknown"));
      return;
    }
    if (!order.empty()) StorageSnake::SetOrderGranted(order);
    grant.Commit();
  }
  if (StorageSnake::GetNoAd() && home && home->btnNoAd) home->btnNoAd->SetActive(false);
  HomeInfoUpdate();
  ToastUtil::Show(engine::Localization::Translate("ToastBuySuccess"));
}

// Looks the product up among the coin packs, then the advert removal, then the gift packs, and
// stops at the first match. A new kind of product needs its branch here, or OnPaySuccess reports
// it as unknown.
bool SnakeAct::Grant(const std::string& sku) {
  const auto& rewards = ChargeData::Rewards();
  if (auto pack = rewards.find(sku); pack != rewards.end()) {
    StorageSnake::AddCoin(pack->second);
    return true;
  }
  if (sku == ChargeData::SkuRemoveAd()) {
    StorageSnake::SetNoAd();
    return true;
  }
  if (!GiftPkgLogic::Ins) return false;
  for (const GiftCfgItem& pack : GiftPkgLogic::Ins->config.items) {
    if (pack.skuAnd != sku) continue;
    // Read once before the rewards are stored, because a NoAd reward sets the same flag. Read
    // later, the pack's own removal could pass for an earlier one and pay the substitute coins
    // too.
    const bool noAdBefore = StorageSnake::GetNoAd();
    for (const engine::Vec2i& r : pack.rewards) GrantGift(r.x, r.y, noAdBefore);
    return true;
  }
  return false;
}

void SnakeAct::GrantGift(int kind, int amount, bool noAdBefore) {
  switch (GiftKind(kind)) {
    case GiftKind::Coins:
      StorageSnake::AddCoin(amount);
      break;
    case GiftKind::Prop0:
    case GiftKind::Prop1:
    case GiftKind::Prop2: {
      // The key's index counts from Prop0, so Prop0 itself uses index 0. The amount is added to
      // the stock: 2 held and 3 granted store 5.
      const std::string key = StorageSnake::ReadyPropKey(kind - int(GiftKind::Prop0));
      StorageSnake::PutInt(key, StorageSnake::GetInt(key, 0) + amount);
      break;
    }
    case GiftKind::NoAd:
      // A player already without adverts gets 4000 coins in place of the removal, so the reward is
      // not lost on them.
      if (noAdBefore) StorageSnake::AddCoin(kNoAdOwnedCoins);
      StorageSnake::SetNoAd();
      break;
    default:
      break;
  }
}

void SnakeAct::HomeInfoUpdate() {
  if (home) home->InfoUpdate();
}

void SnakeAct::OnPaySkuInfo(const std::string& message) {
  ChargeData::SkuPrice.clear();
  // With exceptions turned off, malformed text yields a discarded value, which is not an object
  // and so takes the error branch below instead of throwing out of the callback.
  const nlohmann::json list = nlohmann::json::parse(message, nullptr, false);
  if (!list.is_object()) {
    engine::Log::Error("price list is not a JSON object: " + message.substr(0, 200));
    return;
  }
  for (const auto& [name, value] : list.items()) {
    if (!value.is_string()) {
      engine::Log::Error("price list entry " + name + " is not a text; left out");
      continue;
    }
    // The currency code arrives in the same object as the prices, so it is picked out by name and
    // kept from appearing as a product. When it is absent, the previous code stays.
    if (name == "CurrencyCode")
      ChargeData::CurrencyCode = value.get<std::string>();
    else
      ChargeData::SkuPrice[name] = value.get<std::string>();
  }
  MarketDlg::Refresh();
}

// The two flags run in opposite senses: focus is true while the game is in front, background is
// true while it is away. Each pair of callbacks must set and clear its own flag.
void SnakeAct::OnAppUnFocus() { AppPause::SetFocus(false); }
void SnakeAct::OnAppFocus() { AppPause::SetFocus(true); }
void SnakeAct::OnAppPause() { AppPause::SetBackground(true); }
void SnakeAct::OnAppResume() { AppPause::SetBackground(false); }
