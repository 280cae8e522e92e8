/*
 * Resolves the data and asset directories on first request and keeps each answer in a static
 * string, where empty means not resolved yet. A directory given through a setter therefore wins
 * over the environment, and later changes to the environment have no effect. The two checking
 * methods test the resolved folders on disk.
 */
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
    // The inner block closes the probe file before it is removed.
    std::ofstream f(probe);
    if (!f) {
      Log::Error("the data directory " + DataDir() + " is not writable");
      return false;
    }
  }
  // Writability is already proven here, so a failed removal is ignored.
  std::filesystem::remove(probe, ec);
  return true;
}

namespace {

/// The folder of the running program, empty if the system does not say.
std::filesystem::path ProgramDir() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

// For a program at /opt/g/bin/glowcoil, ProgramDir gives /opt/g/bin and the result is
// /opt/g/share/glowcoil. Without a program folder the path is relative to the working directory.
const std::string& Paths::AssetsDir() {
  if (assetsDir_.empty()) {
    if (const char* env = std::getenv("GLOWCOIL_ASSETS"); env && *env)
      assetsDir_ = env;
    else if (const std::filesystem::path dir = ProgramDir(); !dir.empty())
      assetsDir_ = (dir.parent_path() / "share" / "glowcoil").lexically_normal().string();
    else
      assetsDir_ = "share/glowcoil";
  }
  return assetsDir_;
}

bool Paths::CheckAssetsDir(std::string* why) {
  const std::string& dir = AssetsDir();
  const char* env = std::getenv("GLOWCOIL_ASSETS");
  const std::string where =
      dir + (env && *env ? " (from GLOWCOIL_ASSETS)" : " (beside the program; GLOWCOIL_ASSETS is not set)");
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    if (why) *why = "no asset folder at " + where;
    return false;
  }
  // Opening the listing proves read permission, which is_directory does not.
  std::filesystem::directory_iterator it(dir, ec);
  if (ec) {
    if (why) *why = "cannot read the asset folder " + where + ": " + ec.message();
    return false;
  }
  if (it == std::filesystem::directory_iterator()) {
    if (why) *why = "the asset folder " + where + " is empty";
    return false;
  }
  return true;
}

}  // namespace engine
