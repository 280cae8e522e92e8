/*
 * Each Opt reader first checks the container's kind and that the key or index is present, then
 * hands the element to AsInt or AsString, so a default covers absence only and a present but
 * unusable value converts instead.
 */
#include "app/ExtJson.h"

#include <charconv>

using nlohmann::json;

int ExtJson::AsInt(const json& v) {
  if (v.is_number_integer()) return v.get<int>();
  // Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
  if (v.is_number_float()) return int(v.get<double>());
  if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
  if (!v.is_string()) return 0;
  const std::string& s = v.get_ref<const std::string&>();
  int out = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // Only a text that is wholly a number counts; "12abc" is not one.
  return ec == std::errc() && end == s.data() + s.size() ? out : 0;
}

std::string ExtJson::AsString(const json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

int ExtJson::OptInt(const json& j, const std::string& key, int dv) {
  // The presence test must come first, because operator[] on a const object has undefined
  // behaviour for a missing key.
  if (!j.is_object() || !j.contains(key)) return dv;
  return AsInt(j[key]);
}

std::string ExtJson::OptString(const json& j, const std::string& key, const std::string& dv) {
  if (!j.is_object() || !j.contains(key)) return dv;
  return AsString(j[key]);
}

int ExtJson::OptInt(const json& j, int index, int dv) {
  if (!j.is_array() || index < 0 || size_t(index) >= j.size()) return dv;
  return AsInt(j[size_t(index)]);
}

std::string ExtJson::OptString(const json& j, int index, const std::string& dv) {
  if (!j.is_array() || index < 0 || size_t(index) >= j.size()) return dv;
  return AsString(j[size_t(index)]);
}

json ExtJson::At(const json& j, int index) {
  // The sign test precedes the cast, which would turn -1 into a huge index.
  if (!j.is_array() || index < 0 || size_t(index) >= j.size()) return json();
  return j[size_t(index)];
}
