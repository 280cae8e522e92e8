#pragma once
// Facts about the device: its model name (the default nickname of a new player) and the
// application identifier (a setting that picks the build variant).

#include <string>

namespace engine {

class DeviceInfo {
 public:
  /// The machine's model name from the firmware, else the system's name and architecture,
  /// else kFallbackModel. Read once and cached.
  static const std::string& ModelName();
  /// Replaces the model name (tests, platforms that know it).
  static void SetModelName(std::string name) { model_ = std::move(name); }
  static constexpr const char* kFallbackModel = "Desktop";

  /// The application identifier, "com.glowcoil.snake" unless set.
  static const std::string& ApplicationIdentifier() { return appId_; }
  static void SetApplicationIdentifier(std::string id) { appId_ = std::move(id); }

  /// Turns a raw firmware product name into a usable model name: trims it and gives an
  /// empty string for the placeholders vendors leave in unset fields.
  static std::string CleanModelName(std::string raw);

 private:
  static inline std::string model_;
  static inline std::string appId_ = "com.glowcoil.snake";
};

}  // namespace engine
