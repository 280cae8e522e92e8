#pragma once
// The device platform the bridge always uses: every operation becomes a static call, by
// the operation's own name, on the device-side bridge class found through PindleUtil.

#include "bridge/DeviceClass.h"
#include "bridge/KestrelBridgePlatform.h"

namespace KestrelPlatBridge {

class KestrelPlatAndroid : public KestrelBridgePlatform {
 public:
  void InitSdk() override;
  void AdvertBannerShow() override;
  void AdvertBannerHide() override;
  void AdvertInterstitialShow(const std::string& scenePortal) override;
  bool AdvertInterstitialIsReady(const std::string& scenePortal) override;
  void AdvertRewardShow(const std::string& scenePortal, const std::string& subPortal) override;
  bool AdvertRewardIsReady(const std::string& scenePortal) override;
  void AdvertRewardBadgeCheck(const std::string& scenePortal,
                              const std::vector<std::string>& subPortals) override;
  void AppGameExit() override;
  void AppSplashClose() override;
  void AppStar() override;
  void AppShare(const std::string& title, const std::string& msg) override;
  int AppOSVersion() override;
  void AnalysisLog(const std::string& category, const std::string& parameters) override;
  void SocialRankUpload(const std::string& board, int score) override;
  bool SocialRankOpen(const std::string& board) override;
  bool PayBuyItem(const std::string& sku) override;

 private:
  /// Calls the device method; without a device class the call is logged and gives nothing.
  static DeviceValue Call(const char* method, const std::vector<DeviceArg>& args = {});
  static bool CallBool(const char* method, const std::vector<DeviceArg>& args);
  static int CallInt(const char* method, const std::vector<DeviceArg>& args);
};

}  // namespace KestrelPlatBridge
