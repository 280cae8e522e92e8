#pragma once
// The game's one door to the device SDK: adverts, purchases, analytics, sharing, rating,
// the store's leaderboard, the splash screen and leaving the application. Game code calls
// the class-wide operations; they forward to the device platform. The device answers later
// by calling methods of this component by name (see OnMessage), which run the stored
// actions on the main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bridge/KestrelBridgePlatform.h"
#include "bridge/SceneMessage.h"
#include "engine/core/Component.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace KestrelPlatBridge {

class KestrelBridge : public engine::Component, public MessageTarget {
 public:
  using Action = std::function<void()>;
  using TextAction = std::function<void(const std::string&)>;

  /// The bridge component of the run, set when it is created; null before and after.
  static KestrelBridge* Instance() { return instance_; }

  /// Makes the bridge's scene object, named as the device side expects (a setting), in
  /// `scene` under `parent`, with the component on it.
  static KestrelBridge* Create(engine::Scene& scene, engine::SceneObject* parent = nullptr);

  /// The device implementation, made when the component is created (a KestrelPlatAndroid).
  std::unique_ptr<KestrelBridgePlatform> plat;

  // The stored actions. Each runs when its callback arrives; an empty one does nothing.
  /// Run when the application came back from the device's home screen.
  static inline Action HomeResumeCB;
  /// Run when a rewarded video was asked for but none is available.
  static inline Action AdvertRewardNoFill;
  /// The reward action of the latest rewarded-video request (stays stored after it runs).
  static inline Action AdvertRewardOkCB;
  /// The close action of the latest rewarded-video request; may be empty.
  static inline Action AdvertRewardCloseCB;
  /// The action of the latest interstitial request; cleared when it runs.
  static inline Action AdvertInterstitialOkCB;
  /// Run with the device's message when a purchase succeeds (set by the game activity).
  static inline TextAction PaySuccessCB;
  /// Run with the device's price list (set by the game activity).
  static inline TextAction PaySkuInfoCB;

  void Awake() override;
  void OnDestroy() override;

  /// Installs the advert callbacks once, when the game activity is created: closes the
  /// splash, shows an interstitial on return from the home screen, and a toast when no
  /// rewarded video is available.
  static void InitAdvertCB();

  // Game to device. Without a bridge component each call is logged and dropped.
  /// Starts the SDK (application start).
  static void InitSdk();
  /// Shows a banner; callers skip it when the player owns no-ads.
  static void AdvertBannerShow();
  static void AdvertBannerHide();
  /// Asks for an interstitial at `scenePortal`. With no-ads owned nothing reaches the device
  /// and `action` never runs; otherwise `action` is stored and runs once the advert is done.
  static void AdvertInterstitialShow(const std::string& scenePortal, Action action = {});
  static bool AdvertInterstitialIsReady(const std::string& scenePortal);
  /// Asks for a rewarded video. `ok` (the only place a video reward is granted) and `close`
  /// (may be empty) replace the stored pair before the device is asked; no readiness check.
  static void AdvertRewardShow(const std::string& scenePortal, const std::string& subPortal, Action ok,
                               Action close = {});
  static bool AdvertRewardIsReady(const std::string& scenePortal);
  static void AdvertRewardBadgeCheck(const std::string& scenePortal,
                                     const std::vector<std::string>& subPortals);
  /// Leaves the application.
  static void AppGameExit();
  static void AppSplashClose();
  /// Opens the store's rating page.
  static void AppStar();
  /// Opens the device's share sheet with `title` and `msg`.
  static void AppShare(const std::string& title, const std::string& msg);
  static int AppOSVersion();
  /// One analytics event: `category` is the event name, `parameters` empty or a JSON object
  /// text.
  static void AnalysisLog(const std::string& category, const std::string& parameters = "");
  /// Submits `score` to the leaderboard `board`.
  static void SocialRankUpload(const std::string& board, int score);
  /// Opens the leaderboard `board`; the device's answer is passed on but the game ignores it.
  static bool SocialRankOpen(const std::string& board);
  /// Starts buying `sku`. Nothing is credited here: success arrives as OnPaySuccess, and a
  /// failed or cancelled purchase sends nothing.
  static void PayBuyItem(const std::string& sku);

  // Device to game, called by name through OnMessage.
  void OnAppResumeFromHome(const std::string& ignored);
  void OnAdvertRewardNoFill(const std::string& ignored);
  void OnAdvertRewardOk(const std::string& ignored);
  void OnAdvertRewardClose(const std::string& ignored);
  void OnAdvertInterstitialOk();
  /// `message` is the purchase message (a JSON object with "productId").
  void OnPaySuccess(const std::string& message);
  /// `message` is the price list (a JSON object of SKU to price, plus "CurrencyCode").
  void OnPaySkuInfo(const std::string& message);

  bool OnMessage(std::string_view method, const std::string& arg) override;

 private:
  /// The platform of the live bridge, or null (with an error naming `op`).
  static KestrelBridgePlatform* Plat(const char* op);

  static inline KestrelBridge* instance_ = nullptr;
};

}  // namespace KestrelPlatBridge

// Game code names the bridge without its namespace.
using KestrelPlatBridge::KestrelBridge;
