/*
 * Derives whole seconds and the local day number from one millisecond clock, rounding down for
 * instants before 1970.
 */
#include "app/DateUtil.h"

#include <ctime>

#include "engine/core/Time.h"

int64_t DateUtil::CurrentTimeMillis() { return engine::WallClock::NowMillis(); }

int64_t DateUtil::CurrentSecondsI() {
  const int64_t ms = CurrentTimeMillis();
  int64_t q = ms / 1000, r = ms % 1000;
  if (r < 0) {  // floor division for instants before 1970
    r += 1000;
    --q;
  }
  // 2500 ms stays at 2 and 3500 ms becomes 4; -1500 ms arrives as q = -2, r = 500 and stays at -2.
  if (r > 500 || (r == 500 && (q & 1) != 0)) ++q;
  return q;
}

int DateUtil::GetCurrDayInt() {
  std::time_t t = std::time_t(CurrentTimeMillis() / 1000);
  if (CurrentTimeMillis() % 1000 < 0) --t;
  std::tm local{};
  if (!localtime_r(&t, &local)) return 0;
  return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}
