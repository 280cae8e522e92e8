#pragma once
// The values the device side and the bridge agree on, read once from the packaged settings
// asset "settings/bridge": which device-side class the bridge calls, which scene object the
// device calls back, the leaderboard and the texts of a share.

#include <string>

namespace KestrelPlatBridge {

struct BridgeSettings {
  /// Full name of the device-side bridge class (looked up by `PindleUtil`).
  std::string deviceClass;
  /// Name of the scene object that carries `KestrelBridge`; device callbacks address it.
  std::string bridgeObject;
  /// Identifier of the store's leaderboard for the best score.
  std::string rankKey;
  /// Title of the share sheet (the product's display name).
  std::string shareTitle;
  /// Store link appended to shared messages.
  std::string shareLink;

  /// The settings, read from the asset on first use. A missing asset or member is logged
  /// with its name and leaves that value empty (the bridge then reaches no device class).
  static const BridgeSettings& Get();
};

}  // namespace KestrelPlatBridge
