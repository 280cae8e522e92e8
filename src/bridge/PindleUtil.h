#pragma once
// Holds the handle of the device-side bridge class, opened by its full name (a setting) on
// first use and cached for the rest of the run.

#include "bridge/DeviceClass.h"

namespace KestrelPlatBridge {

class PindleUtil {
 public:
  /// The one instance, made on first use.
  static PindleUtil& Instance();

  /// The device-side bridge class. The first read that finds it caches it; while the class
  /// is not registered every read logs an error and gives null, so a simulator installed
  /// late is still found.
  DeviceClass* BridgeClass();

 private:
  PindleUtil() = default;
  DeviceClass* bridgeClass_ = nullptr;
};

}  // namespace KestrelPlatBridge
