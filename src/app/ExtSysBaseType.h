#pragma once
// Timer texts shared by every screen with a countdown or a duration.

#include <string>

class ExtSysBaseType {
 public:
  /// Minutes and seconds, "mm:ss": two-digit minutes below ten minutes, more digits above
  /// (6000 s is "100:00"). Negative input counts as 0.
  static std::string TimerToMMSS(int seconds);
  /// With unit letters. With `ignoreZero` no leading zeros and hours from an hour on
  /// ("1h2m5s", "1m5s"); without it "mm" and "ss" like TimerToMMSS within the hour, hours
  /// dropped ("01m05s"). Negative input counts as 0.
  static std::string TimerToMMSSChar(int seconds, bool ignoreZero);
};
