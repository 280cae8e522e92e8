/*
 * Turns a snake look into JSON text and back. Reading starts from the default look and replaces a
 * field only where its key is present, so a partial record still gives a complete look. FromStored
 * screens and parses the text, FromJson picks the fields, and ReadInt brings each number into the
 * range of an int.
 */
#include "player/SnakeSkin.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "arena/SnakeConfig.h"
#include "engine/core/Log.h"

namespace {
// A stored number is trusted only when it is an integer that fits; anything else counts as 0.
int ReadInt(const nlohmann::json& v) {
  int64_t n = 0;
  // Unsigned comes first because is_number_integer is true for unsigned values too:
  // 18446744073709551615 would turn into -1 in the signed branch.
  if (v.is_number_unsigned()) {
    uint64_t u = v.get<uint64_t>();
    if (u > uint64_t(std::numeric_limits<int>::max())) return 0;
    n = int64_t(u);
  } else if (v.is_number_integer()) {
    n = v.get<int64_t>();
  } else if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    // from_chars stops at the first character it cannot use, so "12a" gives 12 with `end` short of
    // the text and counts as 0. A leading space or plus sign fails as well.
    if (ec != std::errc() || end != s.data() + s.size()) return 0;
  } else {
    return 0;
  }
  return n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max() ? 0 : int(n);
}
}  // namespace

SnakeSkin SnakeSkin::Default() {
  SnakeSkin s;
  s.nodes = SnakeConfig::node1;
  return s;
}

std::string SnakeSkin::ToJson() const {
  // The ordered type keeps the keys as inserted; plain json would sort them by name.
  nlohmann::ordered_json j;
  j["level"] = level;
  j["eye"] = eye;
  j["mouth"] = mouth;
  j["colors"] = colors;
  j["nodes"] = nodes;
  j["pattern"] = pattern;
  return j.dump();
}

SnakeSkin SnakeSkin::FromJson(const nlohmann::json& obj) {
  SnakeSkin s = Default();
  if (!obj.is_object()) return s;
  if (auto it = obj.find("level"); it != obj.end()) s.level = ReadInt(*it);
  if (auto it = obj.find("eye"); it != obj.end()) s.eye = ReadInt(*it);
  if (auto it = obj.find("mouth"); it != obj.end()) s.mouth = ReadInt(*it);
  if (auto it = obj.find("colors"); it != obj.end() && it->is_array())
    for (const auto& c : *it) s.colors.push_back(ReadInt(c));
  if (auto it = obj.find("pattern"); it != obj.end()) {
    const int p = ReadInt(*it);
    // An unreadable pattern is already 0 here and passes as Plain without a log line; a readable 4
    // or -1 is logged.
    if (p >= 0 && p < kPatternCount)
      s.pattern = p;
    else
      engine::Log::Error("stored look names marking " + it->dump() + ", which does not exist; drawn plain");
  }
  return s;
}

SnakeSkin SnakeSkin::FromStored(const std::string& text) {
  // The "{}" that GetCharacter gives for an absent look has 2 characters and ends here, without an
  // error line.
  if (text.size() < 6) return Default();
  // Only ToJson writes this key, so anything else means the stored text was damaged.
  auto j = nlohmann::json::parse(text, nullptr, false);
  // With exceptions off, a failed parse yields a discarded value, which is not an object, so this
  // one test covers broken text too.
  if (!j.is_object()) {
    engine::Log::Error("stored look is not a JSON object; using the default look: " + text.substr(0, 80));
    return Default();
  }
  return FromJson(j);
}
