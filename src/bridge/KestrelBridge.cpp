/*
 * Forwards the game's device requests to the platform object of the live bridge component and runs
 * stored actions when the device answers. A request goes through Plat, which needs Awake to have
 * run; without a bridge it is logged, and queries give false or 0. Advert requests store their
 * actions first and then call the platform. Answers come back through OnMessage, which picks a
 * handler by name. The action slots are static, so they are shared by the whole game and outlive
 * the component, while instance_ follows the component's life.
 */
#include "bridge/KestrelBridge.h"

#include "app/Toast.h"
#include "bridge/BridgeSettings.h"
#include "bridge/KestrelPlatAndroid.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "player/StorageSnake.h"

namespace KestrelPlatBridge {

namespace {
// The full-width comma is part of the text as players have always seen it.
constexpr const char* kNoFillToast = "Ads is not ready\xEF\xBC\x8Cplease try later or check your network.";

/// Runs a copy, so an action that stores a new action in its own slot stays intact.
void Run(const KestrelBridge::Action& stored) {
  if (!stored) return;
  KestrelBridge::Action action = stored;
  action();
}
}  // namespace

KestrelBridge* KestrelBridge::Create(engine::Scene& scene, engine::SceneObject* parent) {
  return scene.CreateObject(BridgeSettings::Get().bridgeObject, parent)->AddComponent<KestrelBridge>();
}

void KestrelBridge::Awake() {
  instance_ = this;
  plat = std::make_unique<KestrelPlatAndroid>();
}

// Clears the pointer only if it is still this component: when bridge B woke after bridge A,
// destroying A leaves B reachable.
void KestrelBridge::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

KestrelBridgePlatform* KestrelBridge::Plat(const char* op) {
  if (instance_ && instance_->plat) return instance_->plat.get();
  engine::Log::Error(std::string("KestrelBridge.") + op + " called without a bridge");
  return nullptr;
}

// The bridge should exist by now: without one the splash request is logged and dropped, though
// both actions are still installed.
void KestrelBridge::InitAdvertCB() {
  AppSplashClose();
  // No action of its own: with no-ads owned the request is dropped and nothing shows.
  HomeResumeCB = [] { AdvertInterstitialShow("HomeResume"); };
  AdvertRewardNoFill = [] { ToastUtil::Show(kNoFillToast); };
}

void KestrelBridge::InitSdk() {
  if (auto* p = Plat("InitSdk")) p->InitSdk();
}

void KestrelBridge::AdvertBannerShow() {
  if (auto* p = Plat("AdvertBannerShow")) p->AdvertBannerShow();
}

void KestrelBridge::AdvertBannerHide() {
  if (auto* p = Plat("AdvertBannerHide")) p->AdvertBannerHide();
}

void KestrelBridge::AdvertInterstitialShow(const std::string& scenePortal, Action action) {
  // Tested before the platform is looked up and before the slot is written, so with no-ads owned
  // an earlier stored action stays untouched.
  if (StorageSnake::GetNoAd()) return;
  auto* p = Plat("AdvertInterstitialShow");
  if (!p) return;
  // Stored before the call, so an answer given during it would already find the right action. A
  // request without an action, such as the one on home resume, empties the slot and so replaces an
  // earlier action still waiting.
  AdvertInterstitialOkCB = std::move(action);
  p->AdvertInterstitialShow(scenePortal);
}

bool KestrelBridge::AdvertInterstitialIsReady(const std::string& scenePortal) {
  auto* p = Plat("AdvertInterstitialIsReady");
  return p && p->AdvertInterstitialIsReady(scenePortal);
}

void KestrelBridge::AdvertRewardShow(const std::string& scenePortal, const std::string& subPortal, Action ok,
                                     Action close) {
  auto* p = Plat("AdvertRewardShow");
  if (!p) return;
  // Both slots are replaced together, so an empty close also removes the close action of the
  // previous request.
  AdvertRewardOkCB = std::move(ok);
  AdvertRewardCloseCB = std::move(close);
  p->AdvertRewardShow(scenePortal, subPortal);
}

bool KestrelBridge::AdvertRewardIsReady(const std::string& scenePortal) {
  auto* p = Plat("AdvertRewardIsReady");
  return p && p->AdvertRewardIsReady(scenePortal);
}

void KestrelBridge::AdvertRewardBadgeCheck(const std::string& scenePortal,
                                           const std::vector<std::string>& subPortals) {
  if (auto* p = Plat("AdvertRewardBadgeCheck")) p->AdvertRewardBadgeCheck(scenePortal, subPortals);
}

void KestrelBridge::AppGameExit() {
  if (auto* p = Plat("AppGameExit")) p->AppGameExit();
}

void KestrelBridge::AppSplashClose() {
  if (auto* p = Plat("AppSplashClose")) p->AppSplashClose();
}

void KestrelBridge::AppStar() {
  if (auto* p = Plat("AppStar")) p->AppStar();
}

void KestrelBridge::AppShare(const std::string& title, const std::string& msg) {
  if (auto* p = Plat("AppShare")) p->AppShare(title, msg);
}

// A result of 0 can mean a missing bridge as well as a device that answered 0.
int KestrelBridge::AppOSVersion() {
  auto* p = Plat("AppOSVersion");
  return p ? p->AppOSVersion() : 0;
}

void KestrelBridge::AnalysisLog(const std::string& category, const std::string& parameters) {
  if (auto* p = Plat("AnalysisLog")) p->AnalysisLog(category, parameters);
}

void KestrelBridge::SocialRankUpload(const std::string& board, int score) {
  if (auto* p = Plat("SocialRankUpload")) p->SocialRankUpload(board, score);
}

bool KestrelBridge::SocialRankOpen(const std::string& board) {
  auto* p = Plat("SocialRankOpen");
  return p && p->SocialRankOpen(board);
}

void KestrelBridge::PayBuyItem(const std::string& sku) {
  if (auto* p = Plat("PayBuyItem")) p->PayBuyItem(sku);
}

void KestrelBridge::OnAppResumeFromHome(const std::string&) { Run(HomeResumeCB); }
void KestrelBridge::OnAdvertRewardNoFill(const std::string&) { Run(AdvertRewardNoFill); }
// The slot keeps its action, so every such message runs it until another request replaces it.
void KestrelBridge::OnAdvertRewardOk(const std::string&) { Run(AdvertRewardOkCB); }
void KestrelBridge::OnAdvertRewardClose(const std::string&) { Run(AdvertRewardCloseCB); }

void KestrelBridge::OnAdvertInterstitialOk() {
  // Taken out before it runs, so it runs once even if the action asks for a new advert.
  Action action = std::move(AdvertInterstitialOkCB);
  // A moved-from std::function has an unspecified value, so the slot is emptied explicitly.
  AdvertInterstitialOkCB = nullptr;
  if (action) action();
}

void KestrelBridge::OnPaySuccess(const std::string& message) {
  if (!PaySuccessCB) return;
  // Copied for the same reason as in Run: the action may assign PaySuccessCB while it is running.
  TextAction action = PaySuccessCB;
  action(message);
}

void KestrelBridge::OnPaySkuInfo(const std::string& message) {
  if (!PaySkuInfoCB) return;
  TextAction action = PaySkuInfoCB;
  action(message);
}

// Names match exactly, case included. True means the name is known, even if its action slot is
// empty; false lets SceneMessage::Send report the unknown method.
bool KestrelBridge::OnMessage(std::string_view method, const std::string& arg) {
  if (method == "OnAppResumeFromHome")
    OnAppResumeFromHome(arg);
  else if (method == "OnAdvertRewardNoFill")
    OnAdvertRewardNoFill(arg);
  else if (method == "OnAdvertRewardOk")
    OnAdvertRewardOk(arg);
  else if (method == "OnAdvertRewardClose")
    OnAdvertRewardClose(arg);
  else if (method == "OnAdvertInterstitialOk")
    OnAdvertInterstitialOk();
  else if (method == "OnPaySuccess")
    OnPaySuccess(arg);
  else if (method == "OnPaySkuInfo")
    OnPaySkuInfo(arg);
  else
    return false;
  return true;
}

}  // namespace KestrelPlatBridge
