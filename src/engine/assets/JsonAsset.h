#pragma once
// A parsed JSON configuration asset that keeps its text, so that a field of the wrong type
// or out of range is reported with the line it stands on. The typed readers take a JSON
// pointer ("/items/2/food") and throw an AssetError naming the asset, the line and the field.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/AssetError.h"

namespace engine {

// The implicit moves only move a string and a json value, neither of which throws; the check
// cannot see through nlohmann's invariant assertions.
class JsonAsset {  // NOLINT(bugprone-exception-escape)
 public:
  using Pointer = nlohmann::json::json_pointer;

  std::string name;    ///< the asset's name, as errors show it
  std::string text;    ///< the text it was parsed from
  nlohmann::json doc;  ///< the parsed document

  /// Parses `text` (comments allowed); nullopt and an error line naming the asset and the
  /// place of the syntax error when it is not JSON.
  static std::optional<JsonAsset> Parse(std::string name, std::string text);
  /// Loads and parses the asset `name` (Assets::LoadText); nullopt (logged) when missing or
  /// malformed.
  static std::optional<JsonAsset> Load(const std::string& name);

  /// The 1-based line on which the value at `at` starts (for an object's field: its key);
  /// 0 when the document has no such value.
  size_t LineOf(const Pointer& at) const;
  /// The error for the value at `at`.
  AssetError Bad(const Pointer& at, std::string_view what) const;

  /// What kind of value `v` is, as an error says it ("a text", "a list", "an object").
  static std::string Kind(const nlohmann::json& v);
  /// The value at `at`, or nullptr when there is none.
  const nlohmann::json* Find(const Pointer& at) const;
  /// Typed fields: `def` when the field is absent; AssetError when it has another type or
  /// lies outside [lo, hi].
  int Int(const Pointer& at, int def, int lo, int hi) const;
  float Float(const Pointer& at, float def, float lo, float hi) const;
  bool Bool(const Pointer& at, bool def) const;
  /// A text of at most `maxBytes` bytes.
  std::string String(const Pointer& at, const std::string& def, size_t maxBytes) const;
};

}  // namespace engine
