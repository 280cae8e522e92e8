// The trial-look table: its turns and cycle, the offer rule over several cycles, the
// packaged table, and damaged rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "meta/SkinTryDlg.h"
#include "player/SnakeSkin.h"
#include "support/LogCapture.h"

using testing_support::LogCapture;

namespace {

// The table lives in static members of the dialog, which outlast a test. Each test therefore puts
// them back to the empty, unloaded state, or its rows would show up in the next one.
class SkinTryTable : public ::testing::Test {
 protected:
  void TearDown() override {
    SkinTryDlg::list.clear();
    SkinTryDlg::LoopMax = 0;
    SkinTryDlg::loaded = false;
  }
  /// The finished-match counts before which some row is offered, over `matches`.
  static std::vector<int> OfferedBefore(int matches) {
    std::vector<int> out;
    // `n` stands for the matches already finished, so the run covers 0 to matches - 1.
    for (int n = 0; n < matches; ++n)
      if (SkinTryDlg::Due(n)) out.push_back(n);
    return out;
  }
};

// A row's turn is the previous turn plus its interval plus one: 0 + 2 + 1 = 3, then 3 + 3 + 1 = 7.
// The cycle ends one match after the last turn, hence 8.
TEST_F(SkinTryTable, IntervalsGiveTheTurnsAndTheCycleRepeats) {
  ASSERT_TRUE(SkinTryDlg::ReadConfig("t", "id,interval,colors,eye,mouth\n1,2,1*2,1,1\n2,3,4,2,3\n"));
  ASSERT_EQ(SkinTryDlg::list.size(), 2u);
  EXPECT_EQ(SkinTryDlg::list[0].turn, 3);
  EXPECT_EQ(SkinTryDlg::list[1].turn, 7);
  EXPECT_EQ(SkinTryDlg::LoopMax, 8);
  // The coming match is number playNum + 1 of the cycle: offers before matches 3 and 7 of
  // every eight.
  EXPECT_EQ(OfferedBefore(26), (std::vector<int>{2, 6, 10, 14, 18, 22}));
  EXPECT_EQ(SkinTryDlg::Due(2)->id, 1);
  // After 14 matches the coming one is the 15th, and 15 - 8 = 7 is the second row's turn. After 18
  // it is the 19th, and 19 - 16 = 3 is the first row's again.
  EXPECT_EQ(SkinTryDlg::Due(14)->id, 2);
  EXPECT_EQ(SkinTryDlg::Due(18)->id, 1);
  // The row's numbers are 1-based; the look's are not.
  const SkinTryDlg::TrySkinItem& first = SkinTryDlg::list[0];
  // The cell "1*2" is a list of two colours split at the star, each lowered by one.
  EXPECT_EQ(first.colors, (std::vector<int>{0, 1}));
  EXPECT_EQ(first.eye, 0);
  EXPECT_EQ(first.mouth, 0);
  EXPECT_EQ(first.pattern, SnakeSkin::Plain) << "no marking column: plain";
}

// A header without rows is a valid table, not an error. Its cycle length is 0, so the offer rule
// must answer null without dividing by it.
TEST_F(SkinTryTable, AnEmptyTableNeverOffers) {
  EXPECT_TRUE(SkinTryDlg::ReadConfig("t", "id,interval,colors,eye,mouth\n"));
  EXPECT_EQ(SkinTryDlg::LoopMax, 0);
  EXPECT_TRUE(OfferedBefore(50).empty());
  EXPECT_FALSE(SkinTryDlg::ShowDlg(PlayMold::Endless, false));
  EXPECT_EQ(SkinTryDlg::skin, nullptr);
}

TEST_F(SkinTryTable, ThePackagedTableOffersSixLooksWithMarkingsEveryTwentySixMatches) {
  auto text = engine::Assets::LoadText(SkinTryDlg::kAsset);
  ASSERT_TRUE(text.has_value());
  LogCapture log;
  ASSERT_TRUE(SkinTryDlg::ReadConfig(SkinTryDlg::kAsset, *text));
  EXPECT_FALSE(log.Has(engine::Log::Level::Error, {""}));
  ASSERT_EQ(SkinTryDlg::list.size(), 6u);
  EXPECT_EQ(SkinTryDlg::LoopMax, 26);
  // The first six counts are one cycle; the others are the same counts plus 26 and plus 52, as in
  // 2, 28, 54. The next would be 62, beyond the 60 asked for.
  EXPECT_EQ(OfferedBefore(60), (std::vector<int>{2, 6, 10, 15, 19, 24, 28, 32, 36, 41, 45, 50, 54, 58}));
  for (const auto& row : SkinTryDlg::list) {
    EXPECT_GE(row.colors.size(), 3u) << row.id;
    EXPECT_NE(row.pattern, SnakeSkin::Plain) << row.id << ": a trial look is one the player wants";
  }
}

TEST_F(SkinTryTable, ABadRowStopsTheTableWithItsLineAndField) {
  struct Case {
    const char* row;
    const char* field;
  } cases[] = {
      {"3,1,13,1,1", "colors"},  // the table has 12 colours
      {"3,1,0,1,1", "colors"},   // 1-based
      {"3,1,1*2,14,1", "eye"},         {"3,1,1*2,1,8", "mouth"}, {"3,x,1,1,1", "interval"},
      {"3,1,1,1,1,zigzag", "pattern"}, {"3,1", "colors"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    LogCapture log;
    const std::string text =
        std::string("id,interval,colors,eye,mouth,pattern\n1,2,1,1,1,dots\n") + c.row + "\n";
    EXPECT_FALSE(SkinTryDlg::ReadConfig("theme/SkinTryItems", text));
    EXPECT_TRUE(log.Has(engine::Log::Level::Error, {"theme/SkinTryItems", "line 3", c.field}));
    ASSERT_EQ(SkinTryDlg::list.size(), 1u) << "the rows before it stay";
    EXPECT_EQ(SkinTryDlg::list[0].pattern, SnakeSkin::Dots);
    // The cycle is that of the kept row alone: interval 2 gives turn 3 and length 4.
    EXPECT_EQ(SkinTryDlg::LoopMax, 4);
  }
}

}  // namespace
