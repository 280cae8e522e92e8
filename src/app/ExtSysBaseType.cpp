#include "app/ExtSysBaseType.h"

#include <algorithm>

namespace {
/// m and s joined by the separators, with a leading zero on each where asked.
std::string Join(int m, bool padM, const char* mid, int s, const char* end) {
  // Appended piece by piece: GCC 12 at -O3 misreads `"literal" + std::string` as an
  // overlapping copy (-Wrestrict).
  std::string out = padM ? "0" : "";
  out += std::to_string(m);
  out += mid;
  if (s < 10) out += '0';
  out += std::to_string(s);
  out += end;
  return out;
}
}  // namespace

std::string ExtSysBaseType::TimerToMMSS(int seconds) {
  seconds = std::max(0, seconds);
  return Join(seconds / 60, seconds < 600, ":", seconds % 60, "");
}

std::string ExtSysBaseType::TimerToMMSSChar(int seconds, bool ignoreZero) {
  seconds = std::max(0, seconds);
  const int h = seconds / 3600, inHour = seconds % 3600, m = inHour / 60, s = seconds % 60;
  if (ignoreZero) {
    std::string ms = std::to_string(m) + "m" + std::to_string(s) + "s";
    return seconds >= 3600 ? std::to_string(h) + "h" + ms : ms;
  }
  return Join(m, inHour < 600, "m", s, "s");
}
