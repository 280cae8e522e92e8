// Value encodings: booleans as 1/0, 64-bit integers as decimal text, volumes and mutes.
#include <gtest/gtest.h>

#include <cmath>

#include "StoreFixture.h"
#include "player/Preference.h"

using engine::Prefs;

using PreferenceTest = FreshStore;

// The absent-key checks must come first, because every later step leaves a value under "b".
TEST_F(PreferenceTest, BooleansReadTrueOnlyForAStoredOne) {
  EXPECT_TRUE(Preference::GetBool("b", true)) << "absent gives the default";
  EXPECT_FALSE(Preference::GetBool("b", false));
  struct Case {
    const char* what;
    void (*store)();
    bool expected;
  } cases[] = {
      {"1", [] { Prefs::SetInt("b", 1); }, true},
      {"0", [] { Prefs::SetInt("b", 0); }, false},
      {"2", [] { Prefs::SetInt("b", 2); }, false},
      {"-1", [] { Prefs::SetInt("b", -1); }, false},
      {"text 1", [] { Prefs::SetString("b", "1"); }, false},
      {"float 1", [] { Prefs::SetFloat("b", 1.f); }, false},
  };
  // The default passed is true, so a false result can only come from the stored value. A present
  // key of another type therefore reads false and does not fall back to the default, unlike an
  // absent one.
  for (const Case& c : cases) {
    c.store();
    EXPECT_EQ(Preference::GetBool("b", true), c.expected) << c.what;
  }
  Preference::PutBool("b", true);
  // The raw read uses -1 as its default, a value PutBool does not write, so a missing key cannot
  // pass for a stored 0 or 1.
  EXPECT_EQ(Prefs::GetInt("b", -1), 1);
  Preference::PutBool("b", false);
  EXPECT_EQ(Prefs::GetInt("b", -1), 0);
}

// The default 77 is given for an absent key only. Once something is stored, text that is not a
// whole decimal number reads 0, which keeps the two situations apart.
TEST_F(PreferenceTest, LongsAreDecimalTextAndBadTextReadsZero) {
  EXPECT_EQ(Preference::GetLong("t", 77), 77);
  // The number needs more than 32 bits, so it would not survive being stored as an int.
  Preference::PutLong("t", 1703289600123);
  EXPECT_EQ(Prefs::GetString("t"), "1703289600123");
  EXPECT_EQ(Preference::GetLong("t", 77), 1703289600123);
  Preference::PutLong("t", INT64_MIN);
  EXPECT_EQ(Preference::GetLong("t", 77), INT64_MIN);
  // In turn: empty, trailing letters, a leading space, a fraction, a number past the 64-bit range,
  // and a hex prefix. The whole text must parse, so "12abc" gives 0 and not 12.
  for (const char* bad : {"", "12abc", " 12", "1.5", "99999999999999999999", "0x10"}) {
    Prefs::SetString("t", bad);
    EXPECT_EQ(Preference::GetLong("t", 77), 0) << '"' << bad << '"';
  }
  Prefs::SetInt("t", 5);  // present, but not text
  EXPECT_EQ(Preference::GetLong("t", 77), 0);
}

TEST_F(PreferenceTest, VolumesAndMutes) {
  EXPECT_EQ(Preference::GetMusicVol(1), 1.f);
  EXPECT_EQ(Preference::GetSoundVol(1), 1.f);
  EXPECT_FALSE(Preference::GetMusicMute());
  EXPECT_FALSE(Preference::GetSoundMute());
  // Muting has no flag of its own: it writes 0 to the volume key, and the mute getter judges by
  // that volume. The old volume is lost, so the caller passes the one to return to, here 0.2.
  // SetSoundMute(false) is given none and goes back to 1.
  Preference::SetMusicMute(true, 0.2f);
  EXPECT_EQ(Prefs::GetFloat("MusicVol", -1), 0.f);
  EXPECT_TRUE(Preference::GetMusicMute());
  Preference::SetMusicMute(false, 0.2f);
  EXPECT_EQ(Prefs::GetFloat("MusicVol", -1), 0.2f);
  EXPECT_FALSE(Preference::GetMusicMute());
  Preference::SetSoundMute(true);
  EXPECT_EQ(Prefs::GetFloat("SoundVol", -1), 0.f);
  EXPECT_TRUE(Preference::GetSoundMute());
  Preference::SetSoundMute(false);
  EXPECT_EQ(Prefs::GetFloat("SoundVol", -1), 1.f);
  Preference::SetSoundVol(0.005f);
  EXPECT_TRUE(Preference::GetSoundMute()) << "below 0.01 counts as muted";
}

// Numbers outside the range go to the nearer end, so 7.5 reads 1 and -3 reads 0. NaN has no nearer
// end and gives the caller's default; 0.5 is used there because it differs from both ends.
TEST_F(PreferenceTest, OddStoredVolumesStayWithinZeroToOne) {
  Prefs::SetFloat("MusicVol", 7.5f);
  EXPECT_EQ(Preference::GetMusicVol(1), 1.f);
  Prefs::SetFloat("MusicVol", -3.f);
  EXPECT_EQ(Preference::GetMusicVol(1), 0.f);
  Prefs::SetFloat("SoundVol", std::nanf(""));
  EXPECT_EQ(Preference::GetSoundVol(0.5f), 0.5f);
  Prefs::SetString("SoundVol", "loud");
  EXPECT_EQ(Preference::GetSoundVol(1), 1.f);
}

TEST_F(PreferenceTest, MotionAndArenaOptionsAreOffUntilTurnedOn) {
  EXPECT_FALSE(Preference::ReducedMotion());
  EXPECT_FALSE(Preference::ColorSafeArena());
  Preference::SetReducedMotion(true);
  Preference::SetColorSafeArena(true);
  EXPECT_TRUE(Preference::ReducedMotion());
  EXPECT_TRUE(Preference::ColorSafeArena());
  // Both options are kept as the integer 1 under their own keys, which is why turning one off
  // below leaves the other on.
  EXPECT_EQ(Prefs::GetInt("OptReducedMotion", -1), 1);
  EXPECT_EQ(Prefs::GetInt("OptColorSafe", -1), 1);
  Preference::SetReducedMotion(false);
  EXPECT_FALSE(Preference::ReducedMotion());
  EXPECT_TRUE(Preference::ColorSafeArena()) << "the two are stored apart";
}

TEST_F(PreferenceTest, TheUiScaleStaysWithinItsRange) {
  EXPECT_EQ(Preference::UiScalePercent(), 100);
  EXPECT_FLOAT_EQ(Preference::UiScale(), 1.f);
  // Both ends, a value between them, the first value past each end, and extremes. A stored 0 is
  // clamped to 80 and is not taken as "unset", which would read 100.
  struct Case {
    int stored, read;
  } cases[] = {{80, 80}, {150, 150}, {120, 120}, {79, 80}, {151, 150}, {0, 80}, {-40, 80}, {INT32_MAX, 150}};
  for (const Case& c : cases) {
    Prefs::SetInt("OptUiScale", c.stored);
    EXPECT_EQ(Preference::UiScalePercent(), c.read) << c.stored;
  }
  // The range is applied on writing as well as on reading: 400 goes into the store as 150.
  Preference::SetUiScalePercent(400);
  EXPECT_EQ(Prefs::GetInt("OptUiScale", -1), 150) << "a setter never stores what cannot be read back";
  Preference::SetUiScalePercent(90);
  EXPECT_FLOAT_EQ(Preference::UiScale(), 0.9f);
  Prefs::SetString("OptUiScale", "big");
  EXPECT_EQ(Preference::UiScalePercent(), 100) << "a value of another type reads as the default";
}
