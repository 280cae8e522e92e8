#pragma once
// Whole numbers read from text that comes from outside (the command line, recordings).

#include <charconv>
#include <string_view>

namespace engine {

/// A whole decimal number in [lo, hi] and nothing else: no spaces, no "+", no sign on an
/// unsigned type, no digits beyond the type's range. False leaves `out` as it was.
template <class T>
bool ParseWhole(std::string_view s, T lo, T hi, T* out) {
  T v{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi) return false;
  *out = v;
  return true;
}

}  // namespace engine
