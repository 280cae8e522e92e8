/*
 * Looks up the device class named in the settings and remembers it after the first success. Once
 * cached, a class registered later under the same name is not noticed.
 */
#include "bridge/PindleUtil.h"

#include "bridge/BridgeSettings.h"
#include "engine/core/Log.h"

namespace KestrelPlatBridge {

PindleUtil& PindleUtil::Instance() {
  static PindleUtil instance;
  return instance;
}

DeviceClass* PindleUtil::BridgeClass() {
  if (bridgeClass_) return bridgeClass_;
  const std::string& name = BridgeSettings::Get().deviceClass;
  bridgeClass_ = DeviceClassRegistry::Find(name);
  if (!bridgeClass_) engine::Log::Error("PindleUtil: no device class named \"" + name + "\"");
  return bridgeClass_;
}

}  // namespace KestrelPlatBridge
