/*
 * Parses a JSON asset and hands out typed values, throwing an AssetError for a value of the wrong
 * type or range. Parse keeps the source text beside the parsed document because the document holds
 * no line numbers. The getters look a value up with Find, return the caller's default when it is
 * absent, and otherwise check type before range. When a check fails, Bad has LineScan walk the
 * text again to find the line. That walk assumes text the parser has already accepted.
 */
#include "engine/assets/JsonAsset.h"

#include <cmath>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

/// Walks JSON text that has already parsed, counting lines, to find where a value starts.
/// Only reached when an error is reported, so it favours being short over being fast.
class LineScan {
 public:
  explicit LineScan(std::string_view t) : t_(t) {}

  /// Line of the value at `path` below the value at the current place; 0 when absent.
  size_t Find(const std::vector<std::string>& path, size_t depth) {
    Space();
    if (depth == path.size()) return line_;
    const std::string& want = path[depth];
    if (Peek() == '{') {
      ++i_;
      for (;;) {
        Space();
        if (Peek() != '"') return 0;
        const size_t keyLine = line_;
        std::string key = String();
        Space();
        ++i_;  // ':'
        if (key == want) {
          // A field's line is its key's: "food": 3 reads as one place.
          const size_t at = Find(path, depth + 1);
          return depth + 1 == path.size() ? keyLine : at;
        }
        // Not the wanted key, so its value is passed over whole, keeping the line count right.
        Skip();
        Space();
        if (Peek() != ',') return 0;
        ++i_;
      }
    }
    if (Peek() == '[') {
      ++i_;
      size_t index = 0;
      // A path step that is not all digits cannot index a list. It gets a target no index reaches,
      // so the scan runs to the end of the list and returns 0.
      const bool numeric = !want.empty() && want.find_first_not_of("0123456789") == std::string::npos;
      const size_t target = numeric ? size_t(std::stoull(want)) : size_t(-1);
      for (;; ++index) {
        Space();
        if (Peek() == ']' || Peek() == '\0') return 0;
        if (index == target) return Find(path, depth + 1);
        Skip();
        Space();
        if (Peek() != ',') return 0;
        ++i_;
      }
    }
    return 0;
  }

 private:
  char Peek() const { return i_ < t_.size() ? t_[i_] : '\0'; }

  void Space() {
    while (i_ < t_.size()) {
      const char c = t_[i_];
      if (c == '\n') ++line_;
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
        ++i_;
      } else if (c == '/' && i_ + 1 < t_.size() && t_[i_ + 1] == '/') {
        while (i_ < t_.size() && t_[i_] != '\n') ++i_;
      } else if (c == '/' && i_ + 1 < t_.size() && t_[i_ + 1] == '*') {
        // Steps past the opening pair first, so that its '*' cannot join a following '/' as the
        // closing pair.
        i_ += 2;
        while (i_ + 1 < t_.size() && !(t_[i_] == '*' && t_[i_ + 1] == '/')) line_ += t_[i_++] == '\n';
        i_ += 2;
      } else {
        break;
      }
    }
  }

  // The key as written, with the two escapes a key plausibly holds undone.
  std::string String() {
    std::string s;
    ++i_;
    while (i_ < t_.size() && t_[i_] != '"') {
      // Drops the backslash and takes the next character as it stands, so an escaped quote does
      // not end the string.
      if (t_[i_] == '\\' && i_ + 1 < t_.size()) ++i_;
      s += t_[i_++];
    }
    ++i_;
    return s;
  }

  // Skips one value; nesting is counted, not recursed, so deep documents cannot exhaust the stack.
  void Skip() {
    Space();
    const char c = Peek();
    if (c == '"') {
      String();
      return;
    }
    // A number or a literal has no end mark of its own, so it runs up to a delimiter, white space
    // or the start of a comment.
    if (c != '{' && c != '[') {
      while (i_ < t_.size() && std::string_view(",]} \t\r\n/").find(t_[i_]) == std::string_view::npos) ++i_;
      return;
    }
    int depth = 0;
    while (i_ < t_.size()) {
      const char d = t_[i_];
      // Strings are consumed whole, so brackets inside them do not affect depth.
      if (d == '"') {
        String();
      } else if (d == ' ' || d == '\t' || d == '\n' || d == '\r' || d == '/') {
        // Goes through Space rather than a plain step, so line ends and comments inside the
        // skipped value are still counted.
        const size_t before = i_;
        Space();
        if (i_ == before) ++i_;  // a lone '/' cannot stand in parsed JSON; never stall on it
      } else {
        ++i_;
        if (d == '{' || d == '[') ++depth;
        if ((d == '}' || d == ']') && --depth == 0) return;
      }
    }
  }

  std::string_view t_;
  size_t i_ = 0;
  size_t line_ = 1;
};

// Drops the leading slash: "/food/3" is reported as "food/3", and the root as an empty name.
std::string Field(const JsonAsset::Pointer& at) {
  std::string s = at.to_string();
  return s.empty() ? s : s.substr(1);
}

}  // namespace

std::string JsonAsset::Kind(const nlohmann::json& v) {
  switch (v.type()) {
    case nlohmann::json::value_t::object:
      return "an object";
    case nlohmann::json::value_t::array:
      return "a list";
    case nlohmann::json::value_t::string:
      return "a text";
    case nlohmann::json::value_t::boolean:
      return "true or false";
    case nlohmann::json::value_t::null:
      return "null";
    default:
      return "a number";
  }
}

std::optional<JsonAsset> JsonAsset::Parse(std::string name, std::string text) {
  JsonAsset a;
  try {
    // Comments are accepted, which is why LineScan has to step over them too.
    a.doc = nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
  } catch (const std::exception& e) {
    Log::Error("asset " + name + " is not valid JSON: " + e.what());
    return std::nullopt;
  }
  a.name = std::move(name);
  a.text = std::move(text);
  return a;
}

std::optional<JsonAsset> JsonAsset::Load(const std::string& name) {
  auto text = Assets::LoadText(name);
  if (!text) return std::nullopt;
  return Parse(name, std::move(*text));
}

size_t JsonAsset::LineOf(const Pointer& at) const {
  std::vector<std::string> path;
  // The pointer gives up its steps from the back, so each goes to the front: "/a/0/b" becomes "a",
  // "0", "b". The root gives an empty path and so the line of the first value.
  for (Pointer p = at; !p.empty(); p.pop_back()) path.insert(path.begin(), p.back());
  return LineScan(text).Find(path, 0);
}

AssetError JsonAsset::Bad(const Pointer& at, std::string_view what) const {
  return AssetError(name, LineOf(at), Field(at), what);
}

const nlohmann::json* JsonAsset::Find(const Pointer& at) const {
  // The result points into doc, so it is valid only while doc is alive and unchanged.
  return doc.contains(at) ? &doc.at(at) : nullptr;
}

int JsonAsset::Int(const Pointer& at, int def, int lo, int hi) const {
  const nlohmann::json* v = Find(at);
  // The default is returned as given, without a check against lo and hi.
  if (!v) return def;
  if (!v->is_number()) throw Bad(at, "is " + Kind(*v) + ", needs an integer");
  const double d = v->get<double>();
  // A float with no fraction is accepted, so 3.0 reads as 3 while 3.5 is refused.
  if (v->is_number_float() && d != std::floor(d)) throw Bad(at, v->dump() + " is not a whole number");
  // Must come before the conversion below: turning a double such as 1e10 into an int is undefined.
  if (!(d >= lo && d <= hi)) throw Bad(at, v->dump() + " is outside " + AssetError::Range(lo, hi));
  return v->is_number_float() ? int(d) : v->get<int>();
}

float JsonAsset::Float(const Pointer& at, float def, float lo, float hi) const {
  const nlohmann::json* v = Find(at);
  if (!v) return def;
  if (!v->is_number()) throw Bad(at, "is " + Kind(*v) + ", needs a number");
  const double d = v->get<double>();
  // Compared as double, so a value too large for a float is caught before it is narrowed.
  if (!(d >= double(lo) && d <= double(hi)))
    throw Bad(at, v->dump() + " is outside " + AssetError::Range(lo, hi));
  return float(d);
}

bool JsonAsset::Bool(const Pointer& at, bool def) const {
  const nlohmann::json* v = Find(at);
  if (!v) return def;
  if (!v->is_boolean()) throw Bad(at, "is " + Kind(*v) + ", needs true or false");
  return v->get<bool>();
}

std::string JsonAsset::String(const Pointer& at, const std::string& def, size_t maxBytes) const {
  const nlohmann::json* v = Find(at);
  if (!v) return def;
  if (!v->is_string()) throw Bad(at, "is " + Kind(*v) + ", needs a text");
  const std::string& s = v->get_ref<const std::string&>();
  // The limit counts UTF-8 bytes, so text outside ASCII reaches it with fewer characters.
  if (s.size() > maxBytes)
    throw Bad(at, "is " + std::to_string(s.size()) + " bytes, more than " + std::to_string(maxBytes));
  return s;
}

}  // namespace engine
