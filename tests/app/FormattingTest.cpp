/*
 * Pins down the exact text of coin amounts and timers, and the day number and seconds derived from
 * the clock. The text tests are plain tables of input and expected output. The date tests freeze
 * the wall clock and set the process time zone, then put both back so that other tests are not
 * affected.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <string>

#include "app/CoinEnglish.h"
#include "app/DateUtil.h"
#include "app/ExtSysBaseType.h"
#include "engine/core/Time.h"

// LONG_MIN is the edge case: its magnitude does not fit in a long, so simply negating it would
// overflow. The expected text assumes a 64-bit long.
TEST(CoinEnglishTest, GroupsThousandsWithCommasAndWritesNegativesWithAHyphenAndASpace) {
  struct Case {
    long coin;
    const char* text;
  } cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1,000"},
      {12345, "12,345"},
      {100000, "100,000"},
      {1234567, "1,234,567"},
      {-1500, "- 1,500"},
      {-999, "- 999"},
      {-1, "- 1"},
      {LONG_MIN, "- 9,223,372,036,854,775,808"},
  };
  for (const Case& c : cases) EXPECT_EQ(CoinEnglish::Ins().GetBankCoin(c.coin), c.text) << c.coin;
  // Both calls must return the same object.
  EXPECT_EQ(&CoinEnglish::Ins(), &CoinEnglish::Ins());
}

// Minutes are not carried into hours: 3725 s is 62 * 60 + 5, so it reads 62:05. Negative input
// reads as zero.
TEST(TimerTextTest, MinutesAndSeconds) {
  struct Case {
    int seconds;
    const char* text;
  } cases[] = {
      {-3, "00:00"},  {0, "00:00"},   {5, "00:05"},     {75, "01:15"},   {599, "09:59"},
      {600, "10:00"}, {601, "10:01"}, {6000, "100:00"}, {3725, "62:05"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExtSysBaseType::TimerToMMSS(c.seconds), c.text) << c.seconds;
}

// With `ignoreZero`, numbers are unpadded and hours appear from 3600 s on, without rolling into
// days: 90061 s gives 25h1m1s. Without it, both fields have two digits and whole hours are
// dropped: 4210 s is 1 h 10 min 10 s and reads 10m10s.
TEST(TimerTextTest, WithUnitLetters) {
  struct Case {
    int seconds;
    bool ignoreZero;
    const char* text;
  } cases[] = {
      {3725, true, "1h2m5s"}, {65, true, "1m5s"},       {3600, true, "1h0m0s"},  {59, true, "0m59s"},
      {-5, true, "0m0s"},     {90061, true, "25h1m1s"}, {65, false, "01m05s"},   {3605, false, "00m05s"},
      {599, false, "09m59s"}, {600, false, "10m00s"},   {4210, false, "10m10s"}, {-1, false, "00m00s"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExtSysBaseType::TimerToMMSSChar(c.seconds, c.ignoreZero), c.text)
        << c.seconds << " " << c.ignoreZero;
}

namespace {
/// Runs with the wall clock frozen and the local time zone set, restoring both after.
class DateUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copies the value, as later setenv calls may invalidate the pointer. `hadTz_` tells an unset
    // variable from an empty one.
    if (const char* tz = std::getenv("TZ")) savedTz_ = tz, hadTz_ = true;
  }
  void TearDown() override {
    engine::WallClock::Reset();
    if (hadTz_)
      setenv("TZ", savedTz_.c_str(), 1);
    else
      unsetenv("TZ");
    // Makes the C library read the restored variable again.
    tzset();
  }
  // POSIX zone strings count hours west of UTC as positive, so JST-9 is nine hours ahead.
  static void Zone(const char* posixTz) {
    setenv("TZ", posixTz, 1);
    tzset();
  }
  /// UTC milliseconds of a calendar moment.
  static long long Utc(int y, int mo, int d, int h, int mi) {
    // timegm reads the fields as UTC whatever zone is set. Years count from 1900 and months from
    // 0.
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    return (long long)timegm(&t) * 1000;
  }

 private:
  std::string savedTz_;
  bool hadTz_ = false;
};
}  // namespace

TEST_F(DateUtilTest, DayNumberIsTheLocalDateAndTurnsAtLocalMidnight) {
  Zone("UTC0");
  engine::WallClock::Freeze(Utc(2027, 3, 1, 0, 0));
  EXPECT_EQ(DateUtil::GetCurrDayInt(), 2027 * 10000 + 301);
  engine::WallClock::Advance(-1);
  EXPECT_EQ(DateUtil::GetCurrDayInt(), 20270228) << "one millisecond before midnight is still February";

  // A device nine hours ahead of UTC at 23:30 UTC on the last of February is in March.
  Zone("JST-9");
  engine::WallClock::Reset();
  engine::WallClock::Freeze(Utc(2027, 2, 28, 23, 30));
  EXPECT_EQ(DateUtil::GetCurrDayInt(), 20270301);
  // The same frozen instant read in another zone: only the local date changes.
  Zone("UTC0");
  EXPECT_EQ(DateUtil::GetCurrDayInt(), 20270228);

  // A leap year, and a day later by moving the clock.
  engine::WallClock::Reset();
  engine::WallClock::Freeze(Utc(2028, 2, 28, 12, 0));
  EXPECT_EQ(DateUtil::GetCurrDayInt(), 20280228);
  engine::WallClock::Advance(24LL * 3600 * 1000);
  EXPECT_EQ(DateUtil::GetCurrDayInt(), 20280229);
  engine::WallClock::Advance(24LL * 3600 * 1000);
  EXPECT_EQ(DateUtil::GetCurrDayInt(), 20280301);
}

// A tie goes to the even second: 500 ms past an even second rounds down, and 500 ms past an odd
// one rounds up. One millisecond more, 501, is no tie and rounds up.
TEST_F(DateUtilTest, MillisecondsAndSecondsRoundHalvesToEven) {
  struct Case {
    long long ms;
    long long seconds;
  } cases[] = {
      {1'000'000'000'000LL, 1'000'000'000LL}, {1'000'000'000'499LL, 1'000'000'000LL},
      {1'000'000'000'500LL, 1'000'000'000LL}, {1'000'000'001'500LL, 1'000'000'002LL},
      {1'000'000'000'501LL, 1'000'000'001LL}, {1'000'000'000'999LL, 1'000'000'001LL},
  };
  for (const Case& c : cases) {
    engine::WallClock::Freeze(c.ms);
    EXPECT_EQ(DateUtil::CurrentTimeMillis(), c.ms);
    EXPECT_EQ(DateUtil::CurrentSecondsI(), c.seconds) << c.ms;
  }
  EXPECT_EQ(DateUtil::StartTime(), DateUtil::UtcStartTime);
  EXPECT_EQ(DateUtil::UtcStartTime.time_since_epoch().count(), 0);
}
