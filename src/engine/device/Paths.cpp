#include "engine/device/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {

const std::string& Paths::DataDir() {
  if (dataDir_.empty()) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
      dataDir_ = std::string(xdg) + "/glowcoil";
    else if (const char* home = std::getenv("HOME"); home && *home)
      dataDir_ = std::string(home) + "/.local/share/glowcoil";
    else
      dataDir_ = "./glowcoil-data";
  }
  return dataDir_;
}

bool Paths::EnsureDataDir() {
  std::error_code ec;
  std::filesystem::create_directories(DataDir(), ec);
  if (ec) {
    Log::Error("cannot create the data directory " + DataDir() + ": " + ec.message());
    return false;
  }
  // A directory that exists but is read-only is as bad as a missing one.
  std::string probe = DataDir() + "/.write-probe";
  {
    std::ofstream f(probe);
    if (!f) {
      Log::Error("the data directory " + DataDir() + " is not writable");
      return false;
    }
  }
  std::filesystem::remove(probe, ec);
  return true;
}

const std::string& Paths::AssetsDir() {
  if (assetsDir_.empty()) {
    if (const char* env = std::getenv("GLOWCOIL_ASSETS"); env && *env)
      assetsDir_ = env;
    else
      assetsDir_ = std::string(GLOWCOIL_SOURCE_DIR) + "/assets";
  }
  return assetsDir_;
}

}  // namespace engine
