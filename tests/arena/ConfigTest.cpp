// The code tables and the CSV readers of the AI records and waves, and the shipped content.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "ArenaRig.h"
#include "arena/SnakeConfig.h"
#include "arena/SnakeItems.h"
#include "engine/assets/JsonAsset.h"
#include "engine/core/Log.h"

namespace {
// The twelve column names are only row one of the text: the reader skips that row and takes cells
// by position. The last case of DamagedRecordStopsWithAssetLineAndField counts on twelve,
// reporting "cell 12 of a row of 11".
const char* kHeader =
    "name,nutrition,maxBody,judgeRadius,safeRadius,born,move,style,avoidWeight,avoidParam,attackProb,"
    "attackCD";

// The readers fill static tables in SnakeItems that all tests of the process share, so each test
// here overwrites the shipped records and waves and must put them back.
class CsvReaders : public ::testing::Test {
 protected:
  // The sink goes first because its lambda holds this fixture's address, which must not be used
  // once the fixture is gone. The reload matters because ArenaRig calls ReadConfig only when
  // SnakeItems::items is empty, so leftover test records would go into later matches.
  void TearDown() override {
    engine::Log::SetSink({});
    SnakeItems::ReadConfig();  // the shipped tables for the other tests
  }
  // Keeps lines of level Error and drops the rest. The line arrives as a view, so emplace_back
  // copies its text into a string that outlives the call.
  void CaptureErrors() {
    engine::Log::SetSink([this](engine::Log::Level l, std::string_view line) {
      if (l == engine::Log::Level::Error) errors.emplace_back(line);
    });
  }
  // Grows until cleared; the table-driven tests clear it before each case so that a size of 1
  // means one report per damaged text.
  std::vector<std::string> errors;
};
}  // namespace

TEST(SnakeConfigTables, FoodScoresAndLists) {
  // Indexed by the integer value of FoodId, so reordering the enum breaks this test as surely as
  // changing a score does. Entry 15 scores 0 and belongs to neither list below: FoodFood covers 0
  // to 14 and FoodBot 16 to 21.
  const int expected[kFoodIdCount] = {18, 10, 10, 18, 12, 18,  10,   12,  10,  10,  12,
                                      12, 10, 12, 10, 0,  500, 1000, 500, 500, 500, 500};
  for (int i = 0; i < kFoodIdCount; ++i) EXPECT_EQ(SnakeConfig::Score(FoodId(i)), expected[i]) << i;
  // ASSERT rather than EXPECT, since the loop after it indexes up to 14 and would read past a
  // shorter list.
  ASSERT_EQ(SnakeConfig::FoodFood.size(), 15u);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(int(SnakeConfig::FoodFood[i]), i);
  ASSERT_EQ(SnakeConfig::FoodBot.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(int(SnakeConfig::FoodBot[i]), 16 + i);
  EXPECT_EQ(SnakeConfig::LvlExp.back(), 50000);
  EXPECT_EQ(SnakeConfig::node2.front(), "Skin2");
}

TEST_F(CsvReaders, EveryLineEndReadsTheSame) {
  const std::string rows[] = {kHeader, "7,100,50,3.5,0.5,2*3,2*3;6*8,1,0*50;1*30;2*20,1.5;2*3,10,5",
                              "8,200,60,3,0.4,1*1,0*0;3*3,2,1*10,2,5,4"};
  // A copy of the first reading, the one with "\r" ends. That pass compares the table with itself;
  // the "\r\n" and "\n" passes are the ones that can differ.
  std::map<int, SnakeItem> first;
  for (const char* end : {"\r", "\r\n", "\n"}) {
    std::string text;
    for (const auto& r : rows) text += r + end;
    // The message prints the code of the last character of the line end: 13 for "\r", 10 for both
    // "\r\n" and "\n".
    ASSERT_TRUE(SnakeItems::ReadItems("t", text)) << "line end " << int(end[std::strlen(end) - 1]);
    ASSERT_EQ(SnakeItems::items.size(), 2u);
    if (first.empty()) first = SnakeItems::items;
    // Both tables hold two records and at() throws on a name that is not there, so this loop also
    // proves that the names match.
    for (const auto& [name, item] : first) {
      const SnakeItem& b = SnakeItems::items.at(name);
      EXPECT_EQ(item.nutrition, b.nutrition);
      EXPECT_EQ(item.born, b.born);
      EXPECT_EQ(item.maxMove, b.maxMove);
      // Compared through the pointers, by content: two readings need not share one list.
      EXPECT_EQ(*item.avoidParam, *b.avoidParam);
    }
  }
}

TEST_F(CsvReaders, RecordCellsByPosition) {
  // A '*' joins the two numbers of a pair and a ';' joins the parts of a list, so "2*3;6*8" gives
  // the corners {2, 3} and {6, 8}. The values differ from cell to cell so that a swapped column
  // shows.
  ASSERT_TRUE(SnakeItems::ReadItems(
      "t", std::string(kHeader) + "\r7,100,50,3.5,0.5,4*9,2*3;6*8,3,0*50;1*30;2*20,1.5;2*3,10,5\r"));
  const SnakeItem& it = SnakeItems::items.at(7);
  EXPECT_EQ(it.nutrition, 100);
  EXPECT_EQ(it.maxBody, 50);
  EXPECT_FLOAT_EQ(it.judgeRadius, 3.5f);  // cell 3 is the detection range
  EXPECT_FLOAT_EQ(it.safeRadius, 0.5f);   // cell 4 the safe range
  EXPECT_EQ(it.born, (engine::Vec2i{4, 9}));
  EXPECT_EQ(it.minMove, (engine::Vec2i{2, 3}));
  EXPECT_EQ(it.maxMove, (engine::Vec2i{6, 8}));
  EXPECT_EQ(it.style, 3);
  ASSERT_EQ(it.avoidWeight->size(), 3u);
  EXPECT_EQ((*it.avoidWeight)[1], (engine::Vec2i{1, 30}));
  ASSERT_EQ(it.avoidParam->size(), 2u);
  EXPECT_EQ((*it.avoidParam)[0], (engine::Vec2{1.5f, 0}));  // a lone decimal is x with y = 0
  EXPECT_EQ((*it.avoidParam)[1], (engine::Vec2{2, 3}));
  EXPECT_FLOAT_EQ(it.attackProb, 10);
  EXPECT_FLOAT_EQ(it.attackCD, 5);
}

TEST_F(CsvReaders, HeaderSkippedBlankRowsIgnoredLaterDuplicateWins) {
  // Two rows carry no record, one made of commas alone and one empty; neither stops the reading.
  // Name 1 comes again with nutrition 99, which replaces the 10 read before it.
  const std::string text =
      "1,10,10,1,1,1*1,1*1;2*2,0,0*1,1,1,1\r"  // numbers in the header row
      "1,10,10,1,1,1*1,1*1;2*2,0,0*1,1,1,1\r"
      ",,,,,,\r"
      "\r"
      "1,99,10,1,1,1*1,1*1;2*2,0,0*1,1,1,1\r"
      "2,20,10,1,1,1*1,1*1;2*2,0,0*1,1,1,1\r";
  ASSERT_TRUE(SnakeItems::ReadItems("t", text));
  EXPECT_EQ(SnakeItems::items.size(), 2u);
  EXPECT_EQ(SnakeItems::items.at(1).nutrition, 99);
}

TEST_F(CsvReaders, ReadingTwiceKeepsOneReading) {
  ASSERT_TRUE(SnakeItems::ReadItems("t", std::string(kHeader) + "\n1,10,10,1,1,1*1,1*1;2*2,0,0*1,1,1,1\n"
                                                                "2,10,10,1,1,1*1,1*1;2*2,0,0*1,1,1,1\n"));
  // The first cell is a label and the second lists record names. A name may repeat: "1;2;1" stays
  // three entries, in order. Reading the same text twice must leave two waves, not four.
  const std::string turns = "label,snakes\rw1,1;2;1\rw2,2\r";
  ASSERT_TRUE(SnakeItems::ReadTurnEndless("t", turns));
  ASSERT_TRUE(SnakeItems::ReadTurnEndless("t", turns));
  ASSERT_EQ(SnakeItems::TurnEndless.size(), 2u);
  EXPECT_EQ(SnakeItems::TurnEndless[0], (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(SnakeItems::TurnEndless[1], (std::vector<int>{2}));
}

// A hand-edited row that is not a record of this game stops the reading with one line that
// says where: the asset, the line and the field. Each case is the third line of its file.
TEST_F(CsvReaders, DamagedRecordStopsWithAssetLineAndField) {
  // Serves twice: whole as record 1, and from its second character on, behind a "2", as record 2.
  const char* good = "1,10,10,1,1,1*1,1*1;2*2,0,0*1,1,1,1";
  // field is the path as the message prints it, with list positions counted from 0; says is a
  // fragment of the text after it.
  struct Case {
    const char* row;
    const char* field;
    const char* says;
  } cases[] = {
      {"3,abc,10,1,1,1*1,1*1;2*2,0,0*1,1,1,1", "nutrition", "'abc' is not an integer"},
      {"3,2147483647,10,1,1,1*1,1*1;2*2,0,0*1,1,1,1", "nutrition", "2147483647 is outside 0..100000"},
      {"3,-5,10,1,1,1*1,1*1;2*2,0,0*1,1,1,1", "nutrition", "-5 is outside 0..100000"},
      {"3,99999999999999999999,10,1,1,1*1,1*1;2*2,0,0*1,1,1,1", "nutrition", "is outside 0..100000"},
      {"3,10,2147483647,1,1,1*1,1*1;2*2,0,0*1,1,1,1", "maxBody", "2147483647 is outside 9..2000"},
      {"3,10,10,1e38,1,1*1,1*1;2*2,0,0*1,1,1,1", "judgeRadius", "1e38 is outside 0..20"},
      {"3,10,10,1,-0.5,1*1,1*1;2*2,0,0*1,1,1,1", "safeRadius", "-0.5 is outside 0..20"},
      {"3,10,10,x1,1,1*1,1*1;2*2,0,0*1,1,1,1", "judgeRadius", "'x1' is not a number"},
      {"3,10,10,nan,1,1*1,1*1;2*2,0,0*1,1,1,1", "judgeRadius", "'nan' is not a number"},
      {"3,10,10,1,1,2147483647*2,1*1;2*2,0,0*1,1,1,1", "born[0]", "2147483647 is outside 0..10"},
      {"3,10,10,1,1,11,1*1;2*2,0,0*1,1,1,1", "born", "'11' has 1 parts joined by '*', needs 2"},
      {"3,10,10,1,1,1*1,1*1,0,0*1,1,1,1", "move", "needs 2"},
      {"3,10,10,1,1,1*1,5*1;2*2,0,0*1,1,1,1", "move", "the first corner lies past the second"},
      {"3,10,10,1,1,1*1,1*1;2*11,0,0*1,1,1,1", "move[1][1]", "11 is outside 0..10"},
      {"3,10,10,1,1,1*1,1*1;2*2,0,7*1,1,1,1", "avoidWeight[0][0]", "7 is outside 0..2"},
      {"3,10,10,1,1,1*1,1*1;2*2,0,0*1;1*5000,1,1,1", "avoidWeight[1][1]", "5000 is outside 0..1000"},
      {"3,10,10,1,1,1*1,1*1;2*2,0,0*1;0*1;0*1;0*1;0*1;0*1;0*1;0*1;0*1,1,1,1", "avoidWeight",
       "has 9 parts joined by ';', needs 1 to 8"},
      {"3,10,10,1,1,1*1,1*1;2*2,0,0*1,1;1e38*2,1,1", "avoidParam[1][0]", "1e38 is outside 0..20"},
      {"3,10,10,1,1,1*1,1*1;2*2,0,0*1,1,150,1", "attackProb", "150 is outside 0..100"},
      {"3,10,10,1,1,1*1,1*1;2*2,0,0*1,1,1,-1", "attackCD", "-1 is outside 0..600"},
      {"3,10,10,1,1,1*1,1*1;2*2,0,0*1,1,1", "attackCD", "missing (cell 12 of a row of 11)"},
  };
  for (const auto& c : cases) {
    errors.clear();
    CaptureErrors();
    const std::string text =
        std::string(kHeader) + "\r\n" + good + "\r\n" + c.row + "\r\n2" + (good + 1) + "\r\n";
    EXPECT_FALSE(SnakeItems::ReadItems("arena/Bad", text)) << c.row;
    // What came before the bad row stays; nothing after it is read.
    EXPECT_EQ(SnakeItems::items.count(1), 1u) << c.row;
    EXPECT_EQ(SnakeItems::items.count(2), 0u) << c.row;
    ASSERT_EQ(errors.size(), 1u) << c.row;
    // The closing ": " pins the whole path: an expected "born" does not match a report about
    // "born[0]".
    EXPECT_NE(errors[0].find(std::string("asset arena/Bad line 3, field ") + c.field + ": "),
              std::string::npos)
        << errors[0];
    EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
  }
}

TEST_F(CsvReaders, DamagedWavesAreStoppedOrLeaveOutWhatIsNotThere) {
  ASSERT_TRUE(SnakeItems::ReadItems("t", std::string(kHeader) + "\n1,10,10,1,1,1*1,1*1;2*2,0,0*1,1,1,1\n"));
  // The second wave gets 1 + 64 = 65 names, one over the limit. The message quotes only the start
  // of such a long cell and then "...".
  std::string oversized = "label,snakes\nw1,1\nw2,1";
  for (int i = 0; i < 64; ++i) oversized += ";1";
  // The header and 1000 waves make 1001 lines, one over the limit. No wave is kept, unlike a bad
  // row, which leaves the waves before it in place.
  std::string runaway = "label,snakes\n";
  for (int i = 0; i < 1000; ++i) runaway += "w,1\n";
  // waves is the size of TurnBattle after the call. ok and an error line are independent: a name
  // without a record is reported, yet the reading goes on and returns true.
  struct Case {
    std::string text;
    bool ok;
    size_t waves;
    const char* says;
  } cases[] = {
      {"label,snakes\nw1,1\nw2,1;x\n", false, 1,
       "asset arena/Turns line 3, field snakes[1]: 'x' is not an integer"},
      {oversized, false, 1, "line 3, field snakes: '1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;...' has"},
      {oversized, false, 1, "has 65 parts joined by ';', needs 1 to 64"},
      {runaway, false, 0, "asset arena/Turns line 1001: more than 1000 lines"},
      {"label,snakes\nw1,1\nw2\n", false, 1, "line 3, field snakes: missing"},
      // The spawn waves name a record that is not there: said at load, where the line is known.
      {"label,snakes\nw1,1;105;1;7\n", true, 1,
       "asset arena/Turns line 2, field snakes: names AI records that SnakeItems lacks (105, 7); they are "
       "left out"},
  };
  for (const auto& c : cases) {
    errors.clear();
    CaptureErrors();
    EXPECT_EQ(SnakeItems::ReadTurnBattle("arena/Turns", c.text), c.ok) << c.says;
    EXPECT_EQ(SnakeItems::TurnBattle.size(), c.waves) << c.says;
    ASSERT_EQ(errors.size(), 1u) << c.says;
    EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
  }
  // Looks at what the last case of the loop left behind, so that case has to stay last. Its
  // "1;105;1;7" loses 105 and 7 and keeps both 1s, as only record 1 was loaded above.
  ASSERT_EQ(SnakeItems::TurnBattle.size(), 1u);
  EXPECT_EQ(SnakeItems::TurnBattle[0], (std::vector<int>{1, 1})) << "the missing record is left out";
}

TEST_F(CsvReaders, DamagedAdjustmentRecordsNameTheLineAndField) {
  const std::string head = "{\n  \"items\": [\n    {\"id\": 0, \"food\": 0},\n";
  struct Case {
    std::string text;
    size_t kept;
    const char* says;
  } cases[] = {
      {head + "    {\"id\": 1,\n     \"food\": \"lots\"}\n  ]\n}", 1,
       "asset arena/Cfg line 5, field items/1/food: is a text, needs an integer"},
      {head + "    {\"id\": 1, \"food\": 2147483647}\n  ]\n}", 1,
       "asset arena/Cfg line 4, field items/1/food: 2147483647 is outside 0..100000"},
      {head + "    {\"judge\": 1e38}\n  ]\n}", 1, "line 4, field items/1/judge: 1e+38 is outside -20..20"},
      {head + "    {\"weight2\": 1.5}\n  ]\n}", 1,
       "line 4, field items/1/weight2: 1.5 is not a whole number"},
      {head + "    {\"cd\": -1000}\n  ]\n}", 1, "line 4, field items/1/cd: -1000 is outside -600..600"},
      {head + "    7\n  ]\n}", 1, "line 4, field items/1: is not an object"},
      {"{\"items\": {\"id\": 1}}", 0, "asset arena/Cfg line 1, field items: is an object, needs a list"},
      {"[1, 2]", 0, "asset arena/Cfg line 1: needs an object with an \"items\" list"},
  };
  for (const auto& c : cases) {
    errors.clear();
    CaptureErrors();
    auto asset = engine::JsonAsset::Parse("arena/Cfg", c.text);
    // Each text is well-formed JSON, so parsing has to succeed and the fault has to be found by
    // BodyConfig::Read.
    ASSERT_TRUE(asset) << c.says;
    // A new config for each case, so kept counts only the items read before the damaged one.
    BodyConfig cfg;
    EXPECT_FALSE(cfg.Read(*asset)) << c.says;
    EXPECT_EQ(cfg.items.size(), c.kept) << c.says;
    ASSERT_EQ(errors.size(), 1u) << c.says;
    EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
  }
}

TEST(ShippedContent, RecordsSpanSixTiersAndWavesAreSpreadOut) {
  ASSERT_TRUE(SnakeItems::ReadConfig());
  std::set<int> tiers;
  std::map<int, int> tierMaxNutrition;
  for (const auto& [name, it] : SnakeItems::items) {
    // The hundreds of a name are its tier: 203 would belong to tier 2.
    tiers.insert(name / 100);
    tierMaxNutrition[name / 100] = std::max(tierMaxNutrition[name / 100], it.nutrition);
    EXPECT_GE(it.born.x, 1);
    EXPECT_LE(it.born.x, 9);
    EXPECT_GE(it.born.y, 1);
    EXPECT_LE(it.born.y, 9);
    EXPECT_LE(it.minMove.x, it.born.x);
    EXPECT_GE(it.maxMove.x, it.born.x);
    EXPECT_GE(it.avoidParam->size(), 2u);
  }
  EXPECT_EQ(tiers, (std::set<int>{1, 2, 3, 4, 5, 6}));
  // Each tier starts bigger than every snake of the tier below.
  for (const auto& [name, it] : SnakeItems::items) {
    // Tier 1 has no tier below it to compare with.
    if (name / 100 > 1) {
      EXPECT_GT(it.nutrition, tierMaxNutrition[name / 100 - 1]) << name;
    }
  }
  for (const auto* table : {&SnakeItems::TurnEndless, &SnakeItems::TurnTiming, &SnakeItems::TurnBattle}) {
    ASSERT_GE(table->size(), 3u);
    for (const auto& wave : *table) {
      EXPECT_GE(wave.size(), 15u);
      EXPECT_LE(wave.size(), 25u);
      std::set<std::pair<int, int>> cells;
      RegionSet blocks;
      for (int n : wave) {
        // Stops the test on a name without a record, before at() would throw on it.
        ASSERT_EQ(SnakeItems::items.count(n), 1u) << n;
        const SnakeItem& it = SnakeItems::items.at(n);
        cells.insert({it.born.x, it.born.y});
        // A wanderer counts for the region holding the first corner of its move rectangle; several
        // in one region count once.
        blocks.Add(SnakeMap::RegionIndex(it.minMove.x, it.minMove.y));
      }
      EXPECT_GE(cells.size(), 9u);  // born spread over the arena
      int nBlocks = 0;
      // Has adds 1 for each region in the set, so nBlocks is the number of distinct regions.
      for (int r = 0; r < SnakeMap::kRegionCount; ++r) nBlocks += blocks.Has(r);
      EXPECT_EQ(nBlocks, 9);  // every block of the arena has its wanderers
    }
  }
  BodyConfig cfg;
  ASSERT_TRUE(cfg.Load("arena/BodyConfig"));
  // With two items or more, the first and the last checked below are different entries.
  ASSERT_GE(cfg.items.size(), 2u);
  EXPECT_EQ(cfg.items[0].judge, 0.f);
  EXPECT_GT(cfg.items.back().attach, 0.f);
}

TEST(ShippedContent, EveryWaveStartsWithALeaderWithinReachAndARangeOfSizes) {
  // An AI snake starts with three times its nutrition as score. A good player makes about
  // 15000 in the first two minutes of Endless, so a leader far above that at second 2
  // tells the player the board cannot be won; a wave of equal snakes shows no ladder to climb.
  constexpr int kReachableLeader = 15000;
  ASSERT_TRUE(SnakeItems::ReadConfig());
  for (const auto* table : {&SnakeItems::TurnEndless, &SnakeItems::TurnTiming, &SnakeItems::TurnBattle}) {
    for (const auto& wave : *table) {
      std::vector<int> scores;
      for (int n : wave) scores.push_back(SnakeItems::items.at(n).nutrition * 3);
      // Ascending, so front() is the smallest snake, back() the leader and the middle index the
      // median, the upper one for an even count. A leader of 15000 (nutrition 5000) needs a
      // smallest score of at most 3750 and a median of at most 7500.
      std::sort(scores.begin(), scores.end());
      EXPECT_LE(scores.back(), kReachableLeader);
      EXPECT_GE(scores.back(), 4 * scores.front());
      EXPECT_GE(scores.back(), 2 * scores[scores.size() / 2]);  // the leader stands out
    }
  }
}
