/*
 * Turns each platform operation into one named static call on the device class. Every operation
 * passes through Call, and those with a result go by way of CallBool or CallInt, which insist on
 * the expected type. No state is kept here: the class is asked of PindleUtil each time, so calls
 * made before it is registered are dropped and later ones get through.
 */
#include "bridge/KestrelPlatAndroid.h"

#include "bridge/PindleUtil.h"
#include "engine/core/Log.h"

namespace KestrelPlatBridge {

// An empty DeviceValue holds std::monostate, so a dropped call looks the same as a method that
// returns nothing.
DeviceValue KestrelPlatAndroid::Call(const char* method, const std::vector<DeviceArg>& args) {
  DeviceClass* cls = PindleUtil::Instance().BridgeClass();
  if (!cls) {
    engine::Log::Error(std::string("KestrelPlatAndroid: ") + method + " dropped, no device class");
    return {};
  }
  return cls->CallStatic(method, args);
}

// Accepts only a real bool: an integer 1 is logged and gives false. A call dropped for want of a
// device class ends here too and leaves a second error line.
bool KestrelPlatAndroid::CallBool(const char* method, const std::vector<DeviceArg>& args) {
  DeviceValue v = Call(method, args);
  if (auto* b = std::get_if<bool>(&v)) return *b;
  engine::Log::Error(std::string("KestrelPlatAndroid: ") + method + " gave no bool");
  return false;
}

// The fallback 0 cannot be told from a real 0 except by the error line.
int KestrelPlatAndroid::CallInt(const char* method, const std::vector<DeviceArg>& args) {
  DeviceValue v = Call(method, args);
  if (auto* i = std::get_if<int>(&v)) return *i;
  engine::Log::Error(std::string("KestrelPlatAndroid: ") + method + " gave no integer");
  return 0;
}

void KestrelPlatAndroid::InitSdk() { Call("InitSdk"); }
void KestrelPlatAndroid::AdvertBannerShow() { Call("AdvertBannerShow"); }
void KestrelPlatAndroid::AdvertBannerHide() { Call("AdvertBannerHide"); }

void KestrelPlatAndroid::AdvertInterstitialShow(const std::string& scenePortal) {
  Call("AdvertInterstitialShow", {scenePortal});
}

bool KestrelPlatAndroid::AdvertInterstitialIsReady(const std::string& scenePortal) {
  return CallBool("AdvertInterstitialIsReady", {scenePortal});
}

void KestrelPlatAndroid::AdvertRewardShow(const std::string& scenePortal, const std::string& subPortal) {
  // Arguments are read by position on the device side, so scenePortal must stay first and
  // subPortal second.
  Call("AdvertRewardShow", {scenePortal, subPortal});
}

bool KestrelPlatAndroid::AdvertRewardIsReady(const std::string& scenePortal) {
  return CallBool("AdvertRewardIsReady", {scenePortal});
}

void KestrelPlatAndroid::AdvertRewardBadgeCheck(const std::string& scenePortal,
                                                const std::vector<std::string>& subPortals) {
  // The whole list travels as the single argument at index 1, not as one argument per entry.
  Call("AdvertRewardBadgeCheck", {scenePortal, subPortals});
}

void KestrelPlatAndroid::AppGameExit() { Call("AppGameExit"); }
void KestrelPlatAndroid::AppSplashClose() { Call("AppSplashClose"); }
void KestrelPlatAndroid::AppStar() { Call("AppStar"); }

void KestrelPlatAndroid::AppShare(const std::string& title, const std::string& msg) {
  Call("AppShare", {title, msg});
}

int KestrelPlatAndroid::AppOSVersion() { return CallInt("AppOSVersion", {}); }

void KestrelPlatAndroid::AnalysisLog(const std::string& category, const std::string& parameters) {
  Call("AnalysisLog", {category, parameters});
}

void KestrelPlatAndroid::SocialRankUpload(const std::string& board, int score) {
  // The score stays an int; the simulator refuses a text in this position.
  Call("SocialRankUpload", {board, score});
}

bool KestrelPlatAndroid::SocialRankOpen(const std::string& board) {
  return CallBool("SocialRankOpen", {board});
}

bool KestrelPlatAndroid::PayBuyItem(const std::string& sku) { return CallBool("PayBuyItem", {sku}); }

}  // namespace KestrelPlatBridge
