#pragma once
// The game's clocks over the engine's wall clock (which tests move): UTC milliseconds and
// seconds, and the local calendar day that every daily feature counts in.

#include <chrono>
#include <cstdint>

class DateUtil {
 public:
  /// 1970-01-01 00:00:00 UTC, the start of both counts.
  static inline const std::chrono::system_clock::time_point UtcStartTime{};
  /// Milliseconds since UtcStartTime, now.
  static int64_t CurrentTimeMillis();
  /// Seconds since UtcStartTime, now, rounded to the nearest (halves to even).
  static int64_t CurrentSecondsI();
  /// Today's local date as the number yyyyMMdd (a new day begins at local midnight); 0
  /// when the local time cannot be worked out.
  static int GetCurrDayInt();
  /// A new value of 1970-01-01 00:00:00.
  static std::chrono::system_clock::time_point StartTime() { return {}; }
};
