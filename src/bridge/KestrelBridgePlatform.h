#pragma once
// The set of device operations the bridge needs, one per device method, in the device
// class's slot order. Arguments and results are the device's own: texts, a 32-bit score,
// a text list for the badge check.

#include <string>
#include <vector>

namespace KestrelPlatBridge {

class KestrelBridgePlatform {
 public:
  virtual ~KestrelBridgePlatform() = default;
  /// Starts the SDK; later calls may follow at once.
  virtual void InitSdk() = 0;
  virtual void AdvertBannerShow() = 0;
  virtual void AdvertBannerHide() = 0;
  /// Shows an interstitial for the placement; the device answers with OnAdvertInterstitialOk.
  virtual void AdvertInterstitialShow(const std::string& scenePortal) = 0;
  virtual bool AdvertInterstitialIsReady(const std::string& scenePortal) = 0;
  /// Shows a rewarded video; the device answers with OnAdvertRewardOk / Close / NoFill.
  virtual void AdvertRewardShow(const std::string& scenePortal, const std::string& subPortal) = 0;
  virtual bool AdvertRewardIsReady(const std::string& scenePortal) = 0;
  virtual void AdvertRewardBadgeCheck(const std::string& scenePortal,
                                      const std::vector<std::string>& subPortals) = 0;
  /// Leaves the application.
  virtual void AppGameExit() = 0;
  virtual void AppSplashClose() = 0;
  /// Opens the store's rating page.
  virtual void AppStar() = 0;
  /// Opens the share sheet with this title and text.
  virtual void AppShare(const std::string& title, const std::string& msg) = 0;
  virtual int AppOSVersion() = 0;
  /// One analytics event; `parameters` is empty or the text of a JSON object.
  virtual void AnalysisLog(const std::string& category, const std::string& parameters) = 0;
  virtual void SocialRankUpload(const std::string& board, int score) = 0;
  virtual bool SocialRankOpen(const std::string& board) = 0;
  /// Starts a purchase; success arrives later as OnPaySuccess.
  virtual bool PayBuyItem(const std::string& sku) = 0;
};

}  // namespace KestrelPlatBridge
