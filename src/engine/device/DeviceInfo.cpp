#include "engine/device/DeviceInfo.h"

#include <unistd.h>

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
  // Boards without a vendor-set name report these instead of a model; fresh installs leave
  // the host name at localhost.
  static const char* const kPlaceholders[] = {"to be filled by o.e.m.",
                                              "system product name",
                                              "default string",
                                              "not specified",
                                              "none",
                                              "o.e.m.",
                                              "localhost",
                                              "localhost.localdomain"};
  for (const char* p : kPlaceholders)
    if (lower == p) return {};
  return raw;
}

std::string DeviceInfo::ReadModelName(const std::string& productNamePath, const std::string& hostName) {
  std::ifstream f(productNamePath);
  std::string line;
  if (f && std::getline(f, line))
    if (std::string name = CleanModelName(line); !name.empty()) return name;
  // The system's name and architecture ("Linux x86_64") name the operating system, not the
  // machine; the host name at least tells one machine from another.
  if (std::string name = CleanModelName(hostName); !name.empty()) return name;
  return kFallbackModel;
}

const std::string& DeviceInfo::ModelName() {
  if (!model_.empty()) return model_;
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) != 0) host[0] = '\0';
  model_ = ReadModelName(kProductNamePath, host);
  return model_;
}

}  // namespace engine
