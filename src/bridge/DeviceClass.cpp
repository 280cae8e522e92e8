/*
 * Keeps one process-wide map from full class name to device class pointer, which Register fills
 * and PindleUtil reads through Find; an unknown name gives null.
 */
#include "bridge/DeviceClass.h"

#include <map>

namespace KestrelPlatBridge {

namespace {
// Function-local, so the map exists even if Register runs during static initialisation.
std::map<std::string, DeviceClass*, std::less<>>& Classes() {
  static std::map<std::string, DeviceClass*, std::less<>> classes;
  return classes;
}
}  // namespace

void DeviceClassRegistry::Register(const std::string& fullName, DeviceClass* cls) {
  Classes()[fullName] = cls;
}

DeviceClass* DeviceClassRegistry::Find(const std::string& fullName) {
  auto it = Classes().find(fullName);
  return it == Classes().end() ? nullptr : it->second;
}

}  // namespace KestrelPlatBridge
