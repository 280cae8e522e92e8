#pragma once
// Forgiving JSON reads for records that come from the store or the device: a missing member
// gives the caller's default, a member of the wrong kind never throws.

#include <nlohmann/json.hpp>
#include <string>

class ExtJson {
 public:
  /// Without the member: `dv`. With it: the member read as an integer (a number, or text
  /// holding one), 0 when that fails.
  static int OptInt(const nlohmann::json& json, const std::string& key, int dv);
  /// Without the member: `dv`. With it: the member's text (numbers and other values written
  /// out as JSON).
  static std::string OptString(const nlohmann::json& json, const std::string& key, const std::string& dv);
  /// The same by position in an array; an index at or beyond the count gives `dv`.
  static int OptInt(const nlohmann::json& json, int index, int dv);
  static std::string OptString(const nlohmann::json& json, int index, const std::string& dv);
  /// The element at `index`, or an empty JSON value beyond the count (or for a non-array).
  static nlohmann::json At(const nlohmann::json& json, int index);
  /// Sets a member (making `json` an object if it was null).
  template <class V>
  static void Put(nlohmann::json& json, const std::string& key, const V& value) {
    json[key] = value;
  }
  /// Appends to an array (making `json` an array if it was null).
  template <class V>
  static void Put(nlohmann::json& json, const V& value) {
    json.push_back(value);
  }

 private:
  static int AsInt(const nlohmann::json& v);
  static std::string AsString(const nlohmann::json& v);
};
