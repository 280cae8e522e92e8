/*
 * Finds asset files by name below the assets folder and reads them. LoadText goes through Resolve,
 * checks the size and then reads the bytes unchanged apart from a leading UTF-8 mark; LoadJson
 * leaves the loading to JsonAsset and hands on only its document.
 */
#include "engine/assets/Assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/JsonAsset.h"
#include "engine/core/Log.h"
#include "engine/device/Paths.h"

namespace engine {

std::optional<std::string> Assets::Resolve(const std::string& name) {
  namespace fs = std::filesystem;
  const std::string base = Paths::AssetsDir() + "/" + name;
  // The name as given is tried first, then .csv before .txt before .json, so the order decides
  // when several exist. A lookup that fails through ec just moves on to the next extension.
  for (const char* ext : {"", ".csv", ".txt", ".json"}) {
    std::error_code ec;
    if (fs::is_regular_file(base + ext, ec)) return base + ext;
  }
  return std::nullopt;
}

std::optional<std::string> Assets::LoadText(const std::string& name) {
  auto path = Resolve(name);
  if (!path) {
    Log::Error("asset not found: " + name + " (in " + Paths::AssetsDir() + ")");
    return std::nullopt;
  }
  std::error_code ec;
  const auto size = std::filesystem::file_size(*path, ec);
  // Exactly 1048576 bytes still loads; one more is refused before anything is read.
  if (ec || size > kMaxTextBytes) {
    Log::Error("asset " + name +
               (ec ? " cannot be read: " + ec.message()
                   : " is " + std::to_string(size) + " bytes, more than the " +
                         std::to_string(kMaxTextBytes) + " a text asset may hold"));
    return std::nullopt;
  }
  std::ifstream f(*path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  std::string text = ss.str();
  if (text.size() >= 3 && (unsigned char)text[0] == 0xEF && (unsigned char)text[1] == 0xBB &&
      (unsigned char)text[2] == 0xBF)
    text.erase(0, 3);  // a byte-order mark is not content
  return text;
}

std::optional<nlohmann::json> Assets::LoadJson(const std::string& name) {
  auto asset = JsonAsset::Load(name);
  if (!asset) return std::nullopt;
  return std::move(asset->doc);
}

}  // namespace engine
