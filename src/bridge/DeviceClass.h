#pragma once
// The device side as the bridge sees it: classes found by their full name whose static
// methods are called by name with texts, integers and text arrays, returning nothing, a
// bool or an integer. On a phone the registry would front the platform's class loader; on
// desktop the SDK simulator registers itself here under the same name.

#include <string>
#include <variant>
#include <vector>

namespace KestrelPlatBridge {

/// One argument of a device call.
using DeviceArg = std::variant<std::string, int, std::vector<std::string>>;
/// The result of a device call: nothing, a bool or an integer.
using DeviceValue = std::variant<std::monostate, bool, int>;

/// A device-side class with static methods.
class DeviceClass {
 public:
  virtual ~DeviceClass() = default;
  /// Calls the static method `method` with `args` on the main thread. An unknown method or
  /// wrong arguments are logged by the implementation and give nothing.
  virtual DeviceValue CallStatic(const std::string& method, const std::vector<DeviceArg>& args) = 0;
};

/// The classes the device offers, by full name.
class DeviceClassRegistry {
 public:
  /// Makes `cls` findable under `fullName` (replacing an earlier one). The registry does not
  /// own it; a registered class must live for the rest of the run.
  static void Register(const std::string& fullName, DeviceClass* cls);
  /// The class registered under `fullName`, or null.
  static DeviceClass* Find(const std::string& fullName);
};

}  // namespace KestrelPlatBridge
