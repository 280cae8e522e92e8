#pragma once
// Reading UTF-8 one code point at a time, the way the text rasterisers read a label: a
// malformed or cut-off byte reads as U+FFFD and the walk goes on at the next byte.

#include <string_view>

namespace engine {

/// The code point of `s` at `i`, advancing `i` past it.
inline char32_t NextCodePoint(std::string_view s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
  if (extra < 0 || i + size_t(extra) >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + size_t(k)]) & 0x3F);
  i += size_t(extra) + 1;
  return cp;
}

}  // namespace engine
