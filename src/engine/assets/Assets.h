#pragma once
// Packaged assets by name from the assets folder: text assets (CSV, nickname lists) and
// configuration assets (JSON). A name is a path below assets/ without or with extension
// ("arena/SnakeItems" finds assets/arena/SnakeItems.csv or .txt).

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

class Assets {
 public:
  /// The largest text asset: every shipped one is a few kilobytes, and a loader handed a
  /// runaway file must not take the machine's memory with it.
  static constexpr size_t kMaxTextBytes = 1 << 20;
  /// The text of a text asset; nullopt (and an error line naming the asset) when missing or
  /// larger than kMaxTextBytes.
  static std::optional<std::string> LoadText(const std::string& name);
  /// A parsed JSON configuration asset; nullopt (and an error line naming the asset and the
  /// parse error) when missing or malformed.
  static std::optional<nlohmann::json> LoadJson(const std::string& name);
  /// The full path of an asset file if it exists.
  static std::optional<std::string> Resolve(const std::string& name);
};

}  // namespace engine
