#pragma once
// What differs between the C++ libraries the game is built with, in one place. The browser
// build's library has its coroutine support only under <experimental/coroutine>, and no
// std::from_chars for floating point. The browser gives a plain page no threads (workers
// need isolation headers that a static host does not send): code that would start a worker
// asks kHasThreads and runs the work in place.

#include <charconv>
#include <type_traits>

#ifdef __EMSCRIPTEN__
#include <cerrno>
#include <cstdlib>
#include <experimental/coroutine>
#include <string>
#else
#include <coroutine>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
namespace coro = std::experimental;
inline constexpr bool kHasThreads = false;
#else
namespace coro = std;
inline constexpr bool kHasThreads = true;
#endif

/// std::from_chars for every arithmetic type: a number in the C locale's form with no
/// leading blank or "+", the end of what was read and the error as from_chars gives them.
template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
#ifdef __EMSCRIPTEN__
  if constexpr (std::is_floating_point_v<T>) {
    // strtod reads what from_chars would not: a leading blank or "+", and hex after "0x".
    if (first == last || *first == '+' || *first == ' ' || (*first >= '\t' && *first <= '\r'))
      return {first, std::errc::invalid_argument};
    std::string text(first, last);
    if (const size_t x = text.find_first_of("xX"); x != std::string::npos) text.resize(x);
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* ptr = first + (end - text.c_str());
    if (errno == ERANGE) return {ptr, std::errc::result_out_of_range};
    value = T(v);
    return {ptr, std::errc()};
  } else {
    return std::from_chars(first, last, value);
  }
#else
  return std::from_chars(first, last, value);
#endif
}

}  // namespace engine
