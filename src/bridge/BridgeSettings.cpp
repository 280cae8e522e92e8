/*
 * Loads the bridge's texts from a packaged asset once and hands out the same object from then on.
 * A member that is absent or not text stays empty, and the others are still read.
 */
#include "bridge/BridgeSettings.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace KestrelPlatBridge {

namespace {
constexpr const char* kAsset = "settings/bridge";

BridgeSettings Load() {
  BridgeSettings s;
  auto json = engine::Assets::LoadJson(kAsset);
  if (!json) return s;  // the asset loader has logged why
  auto read = [&](const char* member, std::string& into) {
    auto it = json->find(member);
    if (it == json->end() || !it->is_string()) {
      engine::Log::Error(std::string("asset ") + kAsset + ": missing text member \"" + member + "\"");
      return;
    }
    into = it->get<std::string>();
  };
  read("deviceClass", s.deviceClass);
  read("bridgeObject", s.bridgeObject);
  read("rankKey", s.rankKey);
  read("shareTitle", s.shareTitle);
  read("shareLink", s.shareLink);
  return s;
}
}  // namespace

const BridgeSettings& BridgeSettings::Get() {
  // Initialised on the first call alone, even if several threads arrive together; a failed load is
  // not retried.
  static const BridgeSettings settings = Load();
  return settings;
}

}  // namespace KestrelPlatBridge
