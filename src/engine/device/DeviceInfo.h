#pragma once
// Facts about the device: its model name (the default nickname of a new player) and the
// application identifier (a setting that picks the build variant).

#include <string>

namespace engine {

class DeviceInfo {
 public:
  /// The machine's model name: the firmware's product name where the system reports one,
  /// else the host name, else kFallbackModel. Read once and cached.
  static const std::string& ModelName();
  /// Where Linux publishes the firmware's (DMI) product name.
  static constexpr const char* kProductNamePath = "/sys/class/dmi/id/product_name";
  /// The model name from a product name file (missing or unreadable: skipped) and a host
  /// name: the first that is not empty or a placeholder once cleaned, else kFallbackModel.
  static std::string ReadModelName(const std::string& productNamePath, const std::string& hostName);
  /// Replaces the model name (tests, platforms that know it).
  static void SetModelName(std::string name) { model_ = std::move(name); }
  static constexpr const char* kFallbackModel = "Desktop";

  /// The application identifier, "com.glowcoil.snake" unless set.
  static const std::string& ApplicationIdentifier() { return appId_; }
  static void SetApplicationIdentifier(std::string id) { appId_ = std::move(id); }

  /// Turns a raw firmware product name or host name into a usable model name: trims it and
  /// gives an empty string for the placeholders vendors and installers leave in unset fields.
  static std::string CleanModelName(std::string raw);

 private:
  static inline std::string model_;
  static inline std::string appId_ = "com.glowcoil.snake";
};

}  // namespace engine
