/*
 * Composes the one-line message of a damaged asset before the std::runtime_error base is built
 * from it, and formats numeric limits for such messages.
 */
#include "engine/assets/AssetError.h"

#include <cstdio>

namespace engine {

namespace {
std::string Compose(std::string_view asset, size_t line, std::string_view field, std::string_view what) {
  std::string s = "asset " + std::string(asset);
  if (line > 0) s += " line " + std::to_string(line);
  if (!field.empty()) s += std::string(line > 0 ? ", " : " ") + "field " + std::string(field);
  return s + ": " + std::string(what);
}
}  // namespace

AssetError::AssetError(std::string_view asset, size_t line, std::string_view field, std::string_view what)
    : std::runtime_error(Compose(asset, line, field, what)) {}

std::string AssetError::Range(double lo, double hi) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.7g..%.7g", lo, hi);
  return buf;
}

}  // namespace engine
