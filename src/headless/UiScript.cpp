/*
 * Turns the text of a UI script into a list of checked commands, and holds the value comparison
 * behind expect-store. Loading reads the file and hands its text to the parser, which looks up the
 * first word of a line in a syntax table and lets one function check the arguments for that kind.
 * The first bad line stops the parse with an error that names the file, the line and the reason,
 * and the caller's script is left as it was. The ISO time parser at the end stands apart from the
 * script grammar.
 */
#include "headless/UiScript.h"

#include <cmath>
#include <ctime>
#include <fstream>
#include <sstream>

#include "engine/core/Compat.h"

namespace {

// Long enough for a whole match and then some; a typo of 36000 for 3600 is caught.
constexpr double kMaxWaitSeconds = 24 * 3600;
// Ten years either way.
constexpr double kMaxClockHours = 24 * 3660;

// Carriage return is not a blank between words; Trim drops it at the ends, so scripts with Windows
// line ends parse the same.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (IsBlank(s.front()) || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

/// Cuts the first word off `rest`.
std::string_view TakeWord(std::string_view& rest) {
  // `rest` is trimmed before and after the cut, so callers can take `rest.empty()` to mean that no
  // words are left. With nothing to take the word is empty.
  rest = Trim(rest);
  size_t n = 0;
  while (n < rest.size() && !IsBlank(rest[n])) ++n;
  std::string_view w = rest.substr(0, n);
  rest = Trim(rest.substr(n));
  return w;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

/// A finite decimal number and nothing else.
bool ParseNumber(std::string_view s, double* out) {
  double v = 0;
  // The number has to use up the whole text, so "12s" is refused. Refusing NaN matters to the
  // callers: it would slip through range tests such as `< 0 || > max`, as both are false for it.
  auto [end, ec] = engine::FromChars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

/// The text of expect-text and expect-store: "\n" is a line break and "\\" a backslash;
/// surrounding double quotes are dropped, so "" is empty and " a " keeps its blanks.
std::string Unescape(std::string_view s) {
  // The size test keeps a lone quote as it is. Quotes go before escapes are read.
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // Other escapes stay as written, so "\t" remains a backslash and a t, and so does a backslash
    // at the end. Skipping the second character means that two backslashes and an n give a
    // backslash and an n, not a line break.
    if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == '\\')) {
      out += s[i + 1] == 'n' ? '\n' : '\\';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

/// A NAME or DIALOG/NAME: words without empty parts.
bool ValidName(std::string_view s) {
  if (s.empty() || s.front() == '/' || s.back() == '/') return false;
  return s.find("//") == std::string_view::npos;
}

struct Syntax {
  const char* word;
  UiCommand::Kind kind;
  const char* usage;
};

// Words here must be lowercase, because the script's word is lowered before the comparison. A new
// kind also needs its case in ParseArguments, or its lines are refused with the usage text.
const Syntax kSyntax[] = {
    {"tap", UiCommand::Kind::Tap, "tap NAME"},
    {"tap?", UiCommand::Kind::TapIfVisible, "tap? NAME"},
    {"type", UiCommand::Kind::Type, "type NAME TEXT"},
    {"key", UiCommand::Kind::KeyBack, "key back"},
    {"wait", UiCommand::Kind::Wait, "wait SECONDS"},
    {"wait-for", UiCommand::Kind::WaitFor, "wait-for NAME SECONDS"},
    {"steer", UiCommand::Kind::Steer, "steer DEGREES"},
    {"sprint", UiCommand::Kind::Sprint, "sprint on|off"},
    {"autopilot", UiCommand::Kind::Autopilot, "autopilot on|off"},
    {"expect-visible", UiCommand::Kind::ExpectVisible, "expect-visible NAME"},
    {"expect-hidden", UiCommand::Kind::ExpectHidden, "expect-hidden NAME"},
    {"expect-text", UiCommand::Kind::ExpectText, "expect-text NAME TEXT"},
    {"expect-store", UiCommand::Kind::ExpectStore, "expect-store KEY VALUE"},
    {"expect-tint", UiCommand::Kind::ExpectTint, "expect-tint NAME RRGGBB"},
    {"expect-snake", UiCommand::Kind::ExpectSnake, "expect-snake SEGMENT RRGGBB"},
    {"clock", UiCommand::Kind::Clock, "clock +HOURS"},
    {"shot", UiCommand::Kind::Shot, "shot FILE"},
    {"list", UiCommand::Kind::List, "list"},
};

std::string KnownCommands() {
  std::string s;
  for (const Syntax& x : kSyntax) s += (s.empty() ? "" : ", ") + std::string(x.word);
  return s;
}

/// Fills `c` from the words after the command; the reason in *why when they do not fit.
bool ParseArguments(const Syntax& syntax, std::string_view rest, UiCommand* c, std::string* why) {
  using K = UiCommand::Kind;
  // Returns false in every case, so a failed check can end in `|| usage()`.
  auto usage = [&] {
    *why = std::string("expected ") + syntax.usage;
    return false;
  };
  auto name = [&] {
    std::string_view w = TakeWord(rest);
    if (!ValidName(w)) return false;
    c->name = std::string(w);
    return true;
  };
  auto onOff = [&] {
    const std::string w = Lower(TakeWord(rest));
    if (w != "on" && w != "off") return false;
    c->on = w == "on";
    return rest.empty();
  };
  auto seconds = [&] {
    // A malformed number gets the usage text, while one outside the range gets its own message.
    if (!ParseNumber(TakeWord(rest), &c->number) || !rest.empty()) return usage();
    if (c->number < 0 || c->number > kMaxWaitSeconds) {
      *why = "seconds from 0 to " + std::to_string(int(kMaxWaitSeconds));
      return false;
    }
    return true;
  };
  auto colour = [&] {
    const std::string_view w = TakeWord(rest);
    // Exactly six hexadecimal digits in either case, without a leading sign. They are read from
    // the left, four bits each, so "0000ff" gives 255.
    if (w.size() != 6 || !rest.empty()) return false;
    uint32_t v = 0;
    for (char ch : w) {
      const int d = ch >= '0' && ch <= '9'   ? ch - '0'
                    : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                    : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                             : -1;
      if (d < 0) return false;
      v = v * 16 + uint32_t(d);
    }
    c->rgb = v;
    return true;
  };
  switch (c->kind) {
    case K::ExpectTint:
      return (name() && colour()) || usage();
    case K::ExpectSnake:
      // The range is tested before the cast to int, so the cast cannot overflow; it then refuses
      // fractions such as 2.5.
      if (!ParseNumber(TakeWord(rest), &c->number) || c->number < 0 || c->number > 10000 ||
          c->number != double(int(c->number)))
        return usage();
      return colour() || usage();
    case K::Tap:
    case K::TapIfVisible:
    case K::ExpectVisible:
    case K::ExpectHidden:
      return (name() && rest.empty()) || usage();
    case K::KeyBack:
      if (Lower(TakeWord(rest)) != "back" || !rest.empty()) return usage();
      return true;
    case K::Wait:
      return seconds();
    case K::WaitFor:
      // No `|| usage()` after seconds(), since that would overwrite its range message.
      return name() ? seconds() : usage();
    case K::Steer:
      // Any finite angle is accepted here, including negative ones and those above 360.
      if (!ParseNumber(TakeWord(rest), &c->number) || !rest.empty()) return usage();
      return true;
    case K::Sprint:
    case K::Autopilot:
      return onOff() || usage();
    case K::Type:
    case K::ExpectText:
      // Empty text has to be written as "", because a line that ends after the name is refused.
      // The text is the rest of the line, so blanks inside it are kept.
      if (!name() || rest.empty()) return usage();
      c->text = Unescape(rest);
      return true;
    case K::ExpectStore: {
      // The key is one word and is not held to the rules for names, so slashes may stand anywhere
      // in it.
      std::string_view key = TakeWord(rest);
      if (key.empty() || rest.empty()) return usage();
      c->name = std::string(key);
      return StoreExpectation::Parse(rest, &c->store, why);
    }
    case K::Clock: {
      std::string_view w = TakeWord(rest);
      // The sign is required. Testing it first also makes sure the word is not empty before its
      // first character is cut off.
      const bool signed_ = !w.empty() && (w.front() == '+' || w.front() == '-');
      if (!signed_ || !rest.empty() || !ParseNumber(w.substr(1), &c->number)) {
        *why = "expected clock +HOURS or clock -HOURS";
        return false;
      }
      // The number here is what follows the sign, so "+-5" fails as negative. The limit is 87,840
      // hours, and a leading minus is applied afterwards.
      if (c->number < 0 || c->number > kMaxClockHours) {
        *why = "hours up to " + std::to_string(int(kMaxClockHours));
        return false;
      }
      if (w.front() == '-') c->number = -c->number;
      return true;
    }
    case K::Shot:
      c->name = std::string(TakeWord(rest));
      return (!c->name.empty() && rest.empty()) || usage();
    case K::List:
      return rest.empty() || usage();
  }
  return usage();
}

}  // namespace

bool StoreExpectation::Parse(std::string_view written, StoreExpectation* out, std::string* why) {
  struct Prefix {
    const char* text;
    Op op;
  };
  // Two-character operators first, so ">=" is not read as ">" and "=5".
  static const Prefix kOps[] = {{">=", Op::GreaterEqual},
                                {"<=", Op::LessEqual},
                                {"!=", Op::NotEqual},
                                {">", Op::Greater},
                                {"<", Op::Less}};
  StoreExpectation e;
  std::string_view v = Trim(written);
  // Operators are looked for before quotes are removed, so a value in quotes that begins with ">"
  // is plain text.
  for (const Prefix& p : kOps)
    if (v.substr(0, std::char_traits<char>::length(p.text)) == p.text) {
      e.op = p.op;
      v = Trim(v.substr(std::char_traits<char>::length(p.text)));
      break;
    }
  // Both the text and its number are kept, because the type of the stored value is not known until
  // Matches. Quotes do not make a number text: "5" in quotes is still numeric.
  e.text = Unescape(v);
  e.numeric = ParseNumber(e.text, &e.number);
  e.wholeNumber = e.numeric && e.number == std::floor(e.number);
  const bool ordering = e.op != Op::Equal && e.op != Op::NotEqual;
  if (ordering && !e.numeric) {
    *why = "a comparison with >, >=, < or <= needs a number, not \"" + e.text + "\"";
    return false;
  }
  // This catches a bare "!="; the ordering operators without a value have already failed for want
  // of a number. Writing != "" does pass, because the quotes are still in `v`.
  if (v.empty() && e.op != Op::Equal) {
    *why = "expected a value after the operator";
    return false;
  }
  *out = std::move(e);
  return true;
}

bool StoreExpectation::Matches(const std::optional<engine::StoreValue>& stored, std::string* found) const {
  if (!stored) {
    *found = "no value";
    return op == Op::NotEqual;  // nothing is unequal to every value
  }
  if (const auto* s = std::get_if<std::string>(&*stored)) {
    *found = "the string \"" + *s + "\"";
    // Strings compare only as equal or not: a number in the file under a string is text.
    if (op == Op::Equal) return *s == text;
    if (op == Op::NotEqual) return *s != text;
    return false;
  }
  // `same` is worked out by type, since equality has stricter terms than ordering. A stored int 3
  // equals "3" or "3.0", but no fraction and no other text.
  double value = 0, expected = number;
  bool same = false;
  if (const auto* i = std::get_if<int>(&*stored)) {
    *found = "the int " + std::to_string(*i);
    value = *i;
    same = wholeNumber && double(*i) == number;
  } else {
    const float f = std::get<float>(*stored);
    std::ostringstream ss;
    ss << "the float " << f;
    *found = ss.str();
    // A float was stored with float precision: "0.1" is the float nearest 0.1.
    value = f;
    // Both sides go through the same rounding, so a stored 0.1 is neither above nor below an
    // expected 0.1.
    expected = double(float(number));
    same = numeric && value == expected;
  }
  // The ordering cases can rely on `expected`, because Parse refuses them without a number.
  // Equality with text that is no number is false, and inequality is true.
  switch (op) {
    case Op::Equal:
      return same;
    case Op::NotEqual:
      return !same;
    case Op::Less:
      return value < expected;
    case Op::LessEqual:
      return value <= expected;
    case Op::Greater:
      return value > expected;
    case Op::GreaterEqual:
      return value >= expected;
  }
  return false;
}

bool UiScript::Parse(std::string_view text, const std::string& file, UiScript* out, std::string* error) {
  // Filled here and moved to `out` at the end, so a failure leaves the caller's script untouched.
  UiScript script;
  script.file = file;
  int lineNo = 0;
  while (!text.empty()) {
    const size_t nl = text.find('\n');
    std::string_view line = Trim(text.substr(0, nl));
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    // Counted before blank lines and comments are skipped, so the numbers match those in an
    // editor.
    ++lineNo;
    // A # starts a comment only as the first character of a line; later on it belongs to the
    // arguments.
    if (line.empty() || line.front() == '#') continue;
    auto fail = [&](const std::string& why) {
      *error = file + ":";
      *error += std::to_string(lineNo);
      (*error += ": ") += why;
      (*error += ": ") += line;
      return false;
    };
    if (line.find('\0') != std::string_view::npos) return fail("the line holds a zero byte");
    // TakeWord cuts this copy, while `line` stays whole for the error message and the stored
    // source.
    std::string_view rest = line;
    const std::string word = Lower(TakeWord(rest));
    const Syntax* syntax = nullptr;
    for (const Syntax& s : kSyntax)
      if (word == s.word) syntax = &s;
    if (!syntax) return fail("unknown command \"" + word + "\" (the commands: " + KnownCommands() + ")");
    UiCommand c;
    c.kind = syntax->kind;
    c.line = lineNo;
    c.source = std::string(line);
    std::string why;
    if (!ParseArguments(*syntax, rest, &c, &why)) return fail(why);
    script.commands.push_back(std::move(c));
  }
  *out = std::move(script);
  return true;
}

bool UiScript::Load(const std::string& path, UiScript* out, std::string* error) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream ss;
  // An empty file puts the failure on `ss` and not on `f`, so it loads as a script without
  // commands.
  if (f) ss << f.rdbuf();
  if (!f || f.bad()) {
    *error = "cannot read the script " + path;
    return false;
  }
  return Parse(ss.str(), path, out, error);
}

// Reads a date with an optional time, optional seconds and an optional zone, and gives
// milliseconds since 1970 in UTC. "2026-01-01Z" gives 1767225600000; without a zone the text is
// local time, and without a time it is midnight.
bool ParseIsoTime(std::string_view s, int64_t* utcMillis) {
  // Fixed positions: YYYY-MM-DD, then THH:MM, then :SS, then the zone.
  auto digits = [&](size_t at, size_t n, int* v) {
    // The length test lets callers ask for digits past the end of the text and simply get false.
    if (at + n > s.size()) return false;
    for (size_t i = at; i < at + n; ++i)
      if (s[i] < '0' || s[i] > '9') return false;
    *v = 0;
    for (size_t i = at; i < at + n; ++i) *v = *v * 10 + (s[i] - '0');
    return true;
  };
  std::tm tm{};
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
  // The order matters: the length is known to be at least 10 before the separators at 4 and 7 are
  // read.
  if (!digits(0, 4, &y) || s.size() < 10 || s[4] != '-' || !digits(5, 2, &mo) || s[7] != '-' ||
      !digits(8, 2, &d))
    return false;
  size_t at = 10;
  if (at < s.size() && s[at] == 'T') {
    if (!digits(at + 1, 2, &h) || at + 3 >= s.size() || s[at + 3] != ':' || !digits(at + 4, 2, &mi))
      return false;
    at += 6;
    if (at < s.size() && s[at] == ':') {
      if (!digits(at + 1, 2, &sec)) return false;
      at += 3;
    }
  }
  bool local = true;
  int zoneMinutes = 0;
  if (at < s.size()) {
    local = false;
    if (s[at] == 'Z') {
      at += 1;
    } else if (s[at] == '+' || s[at] == '-') {
      int zh = 0, zm = 0;
      if (!digits(at + 1, 2, &zh) || at + 3 >= s.size() || s[at + 3] != ':' || !digits(at + 4, 2, &zm) ||
          zh > 14 || zm > 59)
        return false;
      // Minutes east of UTC: "+02:00" gives 120 and "-05:30" gives -330.
      zoneMinutes = (s[at] == '-' ? -1 : 1) * (zh * 60 + zm);
      at += 6;
    } else {
      return false;
    }
  }
  // Days above 31 are not tested here; the comparison after the conversion catches them. A leap
  // second written as 60 is refused.
  if (at != s.size() || mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || sec > 59) return false;
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = sec;
  // Lets mktime work out whether summer time applies on that date.
  tm.tm_isdst = -1;
  // The conversion changes `tm` in place, so the date as written is kept for comparison.
  std::tm given = tm;
  const std::time_t t = local ? std::mktime(&tm) : timegm(&tm);
  // Normalising moves a day that does not exist (February 30) to another one.
  if (t == std::time_t(-1) || tm.tm_mday != given.tm_mday || tm.tm_mon != given.tm_mon) return false;
  // The fields were converted as if they were UTC, so the offset is taken off: 12:00+02:00 becomes
  // 10:00 UTC.
  const int64_t ms = (int64_t(t) - int64_t(zoneMinutes) * 60) * 1000;
  // 1970-01-01T02:00+02:00 comes to exactly zero and is refused, as are earlier times.
  if (ms <= 0) return false;
  *utcMillis = ms;
  return true;
}
