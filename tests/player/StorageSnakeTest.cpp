// Every stored game value: its key, type and default on a fresh install, and the rules of
// the accessors that do more than store (balances, records, clamps, composed keys).
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <ctime>
#include <functional>

#include "StoreFixture.h"
#include "engine/core/Time.h"
#include "player/StorageSnake.h"
#include "support/LogCapture.h"

using engine::Prefs;
using S = StorageSnake;

namespace {

// How a value is meant, not only how it is held: a Bool sits in the store as an integer and a Long
// as text, so each needs a check beyond its raw type.
enum class Kind { Int, Float, String, Bool, Long };

// Readings of every kind are turned into text so that one table column can hold and compare them
// all.
std::string Str(int v) { return std::to_string(v); }
std::string Str(int64_t v) { return std::to_string(v); }
std::string Str(bool v) { return v ? "true" : "false"; }
// %g drops trailing zeros and keeps six significant digits, so 0.2f gives "0.2" and 1.f gives "1",
// where std::to_string would give "0.200000".
std::string Str(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// One row is a small script for one key: read it fresh, write it, read it again. The functions go
// through the game's accessors, while the key is spelled out so that the raw store can be checked
// too.
struct KeyRow {
  std::string key;
  Kind kind;
  std::function<std::string()> read;  // the game's reading of the key
  std::string fresh;                  // what a fresh install reads
  std::function<void()> write;        // the game's writing of the key (none: owned elsewhere)
  std::string written;                // what the reading gives afterwards
};

// The raw store holds the key under exactly the type the table gives.
void ExpectStoredAs(const std::string& key, Kind kind) {
  // A failed ASSERT leaves this function only; the calling test carries on with its next check.
  ASSERT_TRUE(Prefs::HasKey(key)) << key;
  // The store's getters return their default when the key holds another type, so any other answer
  // proves the type. That works only while no row writes one of these three values, which is why
  // they are so unlikely.
  const int kNoInt = INT_MIN + 7;
  const float kNoFloat = -12345.f;
  const std::string kNoText = "(absent)";
  bool isInt = Prefs::GetInt(key, kNoInt) != kNoInt;
  bool isFloat = Prefs::GetFloat(key, kNoFloat) != kNoFloat;
  bool isText = Prefs::GetString(key, kNoText) != kNoText;
  switch (kind) {
    case Kind::Int:
      EXPECT_TRUE(isInt && !isFloat && !isText) << key;
      break;
    // Any integer other than 0 or 1 fails. So does a value of another type, because the read then
    // gives kNoInt.
    case Kind::Bool: {
      int v = Prefs::GetInt(key, kNoInt);
      EXPECT_TRUE(v == 0 || v == 1) << key;
      break;
    }
    case Kind::Float:
      EXPECT_TRUE(isFloat && !isInt && !isText) << key;
      break;
    case Kind::String:
      EXPECT_TRUE(isText && !isInt && !isFloat) << key;
      break;
    // Parsing the text and printing it again must give the same characters, so forms such as "007"
    // or "+7" would fail although they parse. Text that is no number makes std::stoll throw, which
    // also fails the test.
    case Kind::Long: {
      ASSERT_TRUE(isText && !isInt) << key;
      std::string t = Prefs::GetString(key);
      EXPECT_EQ(t, std::to_string(std::stoll(t))) << key << " holds decimal text";
      break;
    }
  }
}

// The keys are written as plain text and not built by the accessors, so a renamed key fails here;
// in the game it would leave the values already stored under the old name unread. Building the
// table touches no store, since the functions run only when the test calls them. The row with a
// date in its key relies on the clock the fixture has frozen at 31 January 2024.
std::vector<KeyRow> KeyTable() {
  // The rows that use these copy them by value, because the functions run after KeyTable has
  // returned and its locals are gone.
  const FoodId mag = FoodId::BotMagnetic, enl = FoodId::BotEnlarge;
  // A row may have equal readings before and after, as TumblerKeys does with 0 and 0. There the
  // check of the raw store still shows that the write created the key.
  return {
      {"Coin", Kind::Int, [] { return Str(S::GetCoin()); }, "0", [] { S::AddCoin(25); }, "25"},
      {"SnakeNoAd", Kind::Bool, [] { return Str(S::GetNoAd()); }, "false", [] { S::SetNoAd(); }, "true"},
      {"MaxSurvival", Kind::Int, [] { return Str(S::GetMaxSurvival(0)); }, "0", [] { S::SetMaxSurvival(90); },
       "90"},
      {"PlayTime", Kind::Int, [] { return Str(S::GetPlayTime(0)); }, "0", [] { S::AddPlayTime(120); }, "120"},
      {"PlayNum", Kind::Int, [] { return Str(S::GetPlayNum(0)); }, "0", [] { S::AddPlayNum(1); }, "1"},
      {"MaxScore", Kind::Int, [] { return Str(S::GetMaxScore(0)); }, "0", [] { S::SetMaxScore(500); }, "500"},
      {"GameExp", Kind::Int, [] { return Str(S::GetGameExp(0)); }, "0", [] { S::AddGameExp(40); }, "40"},
      {"Killers", Kind::Int, [] { return Str(S::GetKillers(0)); }, "0", [] { S::AddKillers(1); }, "1"},
      {"OwnNick", Kind::String, [] { return S::GetNick(); }, FreshStore::kModel, [] { S::SetNick("Viper"); },
       "Viper"},
      {"OptInterface", Kind::Bool, [] { return Str(S::GetOptInterface(true)); }, "true",
       [] { S::SetOptInterface(false); }, "false"},
      {"OptOverlay", Kind::Bool, [] { return Str(S::GetOptOverlay(true)); }, "true",
       [] { S::SetOptOverlay(false); }, "false"},
      {"OptJoystick", Kind::Bool, [] { return Str(S::GetOptJoystick(true)); }, "true",
       [] { S::SetOptJoystick(false); }, "false"},
      {"OptBG", Kind::Int, [] { return Str(S::GetOptBG(0)); }, "0", [] { S::SetOptBG(3); }, "3"},
      {"OptFace", Kind::Int, [] { return Str(S::GetOptFace(0)); }, "0", [] { S::SetOptFace(2); }, "2"},
      {"Character", Kind::String, [] { return S::GetCharacter(); }, "{}",
       [] { S::SetCharacter(R"({"eye":3})"); }, R"({"eye":3})"},
      {"BotLvlBotMagnetic", Kind::Int, [=] { return Str(S::GetBotLvl(mag, 0)); }, "0",
       [=] { S::AddBotLvl(mag); }, "1"},
      {"BotLvlBotEnlarge", Kind::Int, [=] { return Str(S::GetBotLvl(enl, 0)); }, "0",
       [=] { S::AddBotLvl(enl); }, "1"},
      {"SignInDay", Kind::Int, [] { return Str(S::GetSignInDay()); }, "0", [] { S::SetSignInDay(20240131); },
       "20240131"},
      {"SignInTime", Kind::Long, [] { return Str(S::GetSignInTime()); }, "0",
       [] { S::SetSignInTime(1706659200000); }, "1706659200000"},
      {"SignInIndex", Kind::Int, [] { return Str(S::GetSignInIndex()); }, "0", [] { S::SetSignInIndex(4); },
       "4"},
      {"RateStar", Kind::Bool, [] { return Str(S::GetRateStar()); }, "false", [] { S::SetRateStar(); },
       "true"},
      {"RateTip", Kind::Long, [] { return Str(S::GetRateTip()); }, "0", [] { S::SetRateTip(1706659200999); },
       "1706659200999"},
      {"TaskDay", Kind::Int, [] { return Str(S::GetTaskDay()); }, "0", [] { S::SetTaskDay(20240131); },
       "20240131"},
      {"TaskItem_3", Kind::String, [] { return S::GetTaskItem(3); }, "{}",
       [] { S::SetTaskItem(3, R"({"id":3})"); }, R"({"id":3})"},
      {"TumblerKeys", Kind::Int, [] { return Str(S::GetKeys()); }, "0", [] { S::ClearKeys(); }, "0"},
      {"WheelTap20240131", Kind::Int, [] { return Str(S::GetWheelTap()); }, "0", [] { S::SetWheelTap(); },
       "1"},
      {"MusicVol", Kind::Float, [] { return Str(S::GetMusicVol(1)); }, "1", [] { S::SetMusicVol(0.2f); },
       "0.2"},
      {"SoundVol", Kind::Float, [] { return Str(S::GetSoundVol(1)); }, "1", [] { S::SetSoundVol(0.f); }, "0"},
      // Keys other screens read and write directly, with the defaults they read them with.
      {"SnakeWheelNum", Kind::Int, [] { return Str(S::GetInt(S::kSnakeWheelNum, S::kSnakeWheelNumDefault)); },
       "1", [] { S::PutInt(S::kSnakeWheelNum, 0); }, "0"},
      {"KeyReadyProp0", Kind::Int, [] { return Str(S::GetInt(S::ReadyPropKey(0), S::kReadyPropInitial)); },
       "2", [] { S::PutInt(S::ReadyPropKey(0), 1); }, "1"},
      {"KeyReadyProp2", Kind::Int, [] { return Str(S::GetInt(S::ReadyPropKey(2), S::kReadyPropInitial)); },
       "2", [] { S::PutInt(S::ReadyPropKey(2), 5); }, "5"},
      {"KeyGiftPkgId", Kind::Int, [] { return Str(S::GetInt(S::kKeyGiftPkgId, 0)); }, "0",
       [] { S::PutInt(S::kKeyGiftPkgId, 2); }, "2"},
      {"KeyGiftPkgOpen", Kind::Int, [] { return Str(S::GetBool(S::kKeyGiftPkgOpen, false)); }, "false",
       [] { S::PutInt(S::kKeyGiftPkgOpen, 1); }, "true"},
      {"KeyNextPopTurn", Kind::Int,
       [] { return Str(S::GetInt(S::kKeyNextPopTurn, S::kKeyNextPopTurnDefault)); }, "7",
       [] { S::PutInt(S::kKeyNextPopTurn, 14); }, "14"},
      {"KeyGPTimeTarget", Kind::Long, [] { return Str(S::GetLong(S::kKeyGPTimeTarget, 0)); }, "0",
       [] { S::PutLong(S::kKeyGPTimeTarget, 1706659200); }, "1706659200"},
  };
}

// The local instant y-m-d h:mi in milliseconds since 1970.
long long LocalMillis(int y, int m, int d, int h, int mi) {
  std::tm tm{};
  // std::tm counts years from 1900 and months from 0, so January 2024 is stored as 124 and 0.
  tm.tm_year = y - 1900;
  tm.tm_mon = m - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  // A negative value lets mktime work out whether daylight saving time applies on that date. A
  // fixed 0 or 1 could shift the result by an hour in some time zones.
  tm.tm_isdst = -1;
  // The cast comes before the multiplication, so the milliseconds are computed in a type wide
  // enough for them.
  return static_cast<long long>(std::mktime(&tm)) * 1000;
}

// The clock stands at 31 January 2024, 23:59 local time.
class StorageSnakeTest : public FreshStore {
 protected:
  // One minute before local midnight lets a test change the day with a short step of the clock.
  // The base SetUp installs the empty store.
  void SetUp() override {
    FreshStore::SetUp();
    engine::WallClock::Freeze(LocalMillis(2024, 1, 31, 23, 59));
  }
  // The frozen clock is global and would stay frozen for other tests, so it is released here,
  // before the base class removes the store.
  void TearDown() override {
    engine::WallClock::Reset();
    FreshStore::TearDown();
  }
};

// The key must be absent before the first read, otherwise the fresh value could be a stored one
// and not the default. All rows share one store, so each key may appear only once in the table.
TEST_F(StorageSnakeTest, EveryKeyHasItsNameTypeAndDefault) {
  for (const KeyRow& row : KeyTable()) {
    SCOPED_TRACE(row.key);
    EXPECT_FALSE(Prefs::HasKey(row.key));
    EXPECT_EQ(row.read(), row.fresh);
    row.write();
    ExpectStoredAs(row.key, row.kind);
    EXPECT_EQ(row.read(), row.written);
  }
}

TEST_F(StorageSnakeTest, AddCoinReturnsTheBalanceAndSaturatesInsteadOfWrapping) {
  EXPECT_EQ(S::AddCoin(100), 100);
  EXPECT_EQ(S::AddCoin(-30), 70);
  EXPECT_EQ(S::GetCoin(), 70);
  // Not clamped at 0: the spending paths check the balance before they call it.
  EXPECT_EQ(S::AddCoin(-100), -30);
  // The sum 5 below the limit plus 1000 does not fit an int, and signed overflow is undefined in
  // C++. The balance stops at the limit instead, at either end.
  Prefs::SetInt("Coin", INT_MAX - 5);
  EXPECT_EQ(S::AddCoin(1000), INT_MAX);
  Prefs::SetInt("Coin", INT_MIN + 5);
  EXPECT_EQ(S::AddCoin(-1000), INT_MIN);
  Prefs::SetString("Coin", "lots");  // a value of the wrong type reads as no coins
  EXPECT_EQ(S::GetCoin(), 0);
  // The add counts from the 0 that the text reads as, and its result replaces the text.
  EXPECT_EQ(S::AddCoin(5), 5);
}

// The record setters return the record that stands, not the value passed: 30 against 45 gives 45.
// An equal value changes nothing and 46 replaces it. The Add calls below sum up instead, 60 + 15 =
// 75.
TEST_F(StorageSnakeTest, RecordsKeepTheBest) {
  Prefs::SetInt("MaxSurvival", 45);
  EXPECT_EQ(S::SetMaxSurvival(30), 45);
  EXPECT_EQ(S::GetMaxSurvival(0), 45);
  EXPECT_EQ(S::SetMaxSurvival(45), 45);
  EXPECT_EQ(S::SetMaxSurvival(46), 46);
  EXPECT_EQ(S::GetMaxSurvival(0), 46);
  EXPECT_EQ(S::AddPlayTime(60), 60);
  EXPECT_EQ(S::AddPlayTime(15), 75);
  EXPECT_EQ(S::AddPlayNum(1), 1);
  EXPECT_EQ(S::AddPlayNum(1), 2);
  EXPECT_EQ(S::AddKillers(3), 3);
}

// The floor holds on both sides of the store. 20 - 50 is written as 0, and a stored -300 reads as
// 0 and is counted from there, so adding 10 gives 10 and not -290. At the top the sum stops at
// INT_MAX.
TEST_F(StorageSnakeTest, ExperienceNeverGoesBelowZero) {
  Prefs::SetInt("GameExp", 20);
  EXPECT_EQ(S::AddGameExp(-50), 0);
  EXPECT_EQ(Prefs::GetInt("GameExp", -1), 0);
  EXPECT_EQ(S::AddGameExp(40), 40);
  Prefs::SetInt("GameExp", -300);  // odd input from the store
  EXPECT_EQ(S::GetGameExp(0), 0);
  EXPECT_EQ(S::AddGameExp(10), 10);
  Prefs::SetInt("GameExp", INT_MAX);
  EXPECT_EQ(S::AddGameExp(10), INT_MAX);
}

// Each call raises the level by one and returns it, and the eleventh call stays at 10. The raw
// read confirms that no 11 was stored behind the clamp.
TEST_F(StorageSnakeTest, BottleLevelsStopAtTen) {
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(S::AddBotLvl(FoodId::BotRadar), i);
  EXPECT_EQ(S::AddBotLvl(FoodId::BotRadar), 10);
  EXPECT_EQ(Prefs::GetInt("BotLvlBotRadar", -1), 10);
  EXPECT_EQ(S::GetBotLvl(FoodId::BotAgility, 0), 0) << "each bottle has its own level";
  // Odd stored levels are kept within 0..10.
  Prefs::SetInt("BotLvlBotAccelerate", 57);
  EXPECT_EQ(S::GetBotLvl(FoodId::BotAccelerate, 0), 10);
  EXPECT_EQ(S::AddBotLvl(FoodId::BotAccelerate), 10);
  Prefs::SetInt("BotLvlBotMultiply5", -4);
  EXPECT_EQ(S::GetBotLvl(FoodId::BotMultiply5, 0), 0);
  // Counted from the clamped 0, so the result is 1 and not -3.
  EXPECT_EQ(S::AddBotLvl(FoodId::BotMultiply5), 1);
}

// Food without a level gets an empty key. Raising it logs an error and returns 0, while reading it
// just returns the caller's default, here 3.
TEST_F(StorageSnakeTest, FoodThatIsNotABottleHasNoLevel) {
  testing_support::LogCapture log;
  EXPECT_EQ(S::BotLvlKey(FoodId::Coin), "");
  EXPECT_EQ(S::BotLvlKey(FoodId::Apple), "");
  EXPECT_EQ(S::AddBotLvl(FoodId::Coin), 0);
  EXPECT_EQ(S::GetBotLvl(FoodId::Coin, 3), 3);
  EXPECT_TRUE(log.Has(engine::Log::Level::Error, {"AddBotLvl", "15"}));
  // The bare prefix must not serve as a key, or every such food would share one level.
  EXPECT_FALSE(Prefs::HasKey("BotLvl"));
}

// A bottle's key ends in its name, the others in a number. Stored values are found again only if
// this spelling stays the same.
TEST_F(StorageSnakeTest, ComposedKeys) {
  EXPECT_EQ(S::BotLvlKey(FoodId::BotMagnetic), "BotLvlBotMagnetic");
  EXPECT_EQ(S::BotLvlKey(FoodId::BotMultiply5), "BotLvlBotMultiply5");
  EXPECT_EQ(S::BotLvlKey(FoodId::BotEnlarge), "BotLvlBotEnlarge");
  EXPECT_EQ(S::TaskItemKey(3), "TaskItem_3");
  EXPECT_EQ(S::WheelTapKey(20240131), "WheelTap20240131");
  EXPECT_EQ(S::ReadyPropKey(0), "KeyReadyProp0");
}

// Each call adds one spin to a counter whose key contains the local date. Nothing has to be reset
// at midnight: a new date means a new key, which is absent and so reads 0.
TEST_F(StorageSnakeTest, WheelSpinsStartAgainAfterLocalMidnight) {
  S::SetWheelTap();
  S::SetWheelTap();
  S::SetWheelTap();
  EXPECT_EQ(S::GetWheelTap(), 3);
  engine::WallClock::Advance(2 * 60 * 1000);  // 00:01 on 1 February
  EXPECT_EQ(S::GetWheelTap(), 0);
  EXPECT_EQ(Prefs::GetInt("WheelTap20240131"), 3) << "yesterday's key is left as it was";
  S::SetWheelTap();
  EXPECT_EQ(Prefs::GetInt("WheelTap20240201"), 1);
}

// The key table clears a count that is already 0, so the drop from a real value is shown here,
// starting from 3.
TEST_F(StorageSnakeTest, KeysResetToZero) {
  Prefs::SetInt("TumblerKeys", 3);
  EXPECT_EQ(S::GetKeys(), 3);
  S::ClearKeys();
  EXPECT_EQ(S::GetKeys(), 0);
}

}  // namespace
