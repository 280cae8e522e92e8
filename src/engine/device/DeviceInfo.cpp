#include "engine/device/DeviceInfo.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <fstream>

namespace engine {

std::string DeviceInfo::CleanModelName(std::string raw) {
  auto space = [](unsigned char c) { return std::isspace(c) != 0; };
  raw.erase(raw.begin(), std::find_if_not(raw.begin(), raw.end(), space));
  raw.erase(std::find_if_not(raw.rbegin(), raw.rend(), space).base(), raw.end());
  std::string lower = raw;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  // Boards without a vendor-set name report these instead of a model.
  static const char* const kPlaceholders[] = {
      "to be filled by o.e.m.", "system product name", "default string", "not specified", "none", "o.e.m."};
  for (const char* p : kPlaceholders)
    if (lower == p) return {};
  return raw;
}

const std::string& DeviceInfo::ModelName() {
  if (!model_.empty()) return model_;
  std::ifstream f("/sys/devices/virtual/dmi/id/product_name");
  std::string line;
  if (f && std::getline(f, line)) model_ = CleanModelName(line);
  if (model_.empty()) {
    utsname u{};
    if (uname(&u) == 0) model_ = CleanModelName(std::string(u.sysname) + " " + u.machine);
  }
  if (model_.empty()) model_ = kFallbackModel;
  return model_;
}

}  // namespace engine
