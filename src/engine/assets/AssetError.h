#pragma once
// The error of a damaged asset: one message that names the asset, the line and the field,
// so whoever edited the file can find the mistake without reading the loader.

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class AssetError : public std::runtime_error {
 public:
  /// "asset <asset> line <line>, field <field>: <what>"; a line of 0 (unknown) and an empty
  /// field are left out.
  AssetError(std::string_view asset, size_t line, std::string_view field, std::string_view what);
  /// "lo..hi" as the messages write a range (integers without a decimal point).
  static std::string Range(double lo, double hi);
};

}  // namespace engine
