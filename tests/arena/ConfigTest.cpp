// The code tables and the CSV readers of the AI records and waves, and the shipped content.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "ArenaRig.h"
#include "arena/SnakeConfig.h"
#include "arena/SnakeItems.h"
#include "engine/core/Log.h"

namespace {
const char* kHeader =
    "name,nutrition,maxBody,judgeRadius,safeRadius,born,move,style,avoidWeight,avoidParam,attackProb,"
    "attackCD";

class CsvReaders : public ::testing::Test {
 protected:
  void TearDown() override {
    engine::Log::SetSink({});
    SnakeItems::ReadConfig();  // the shipped tables for the other tests
  }
  void CaptureErrors() {
    engine::Log::SetSink([this](engine::Log::Level l, std::string_view line) {
      if (l == engine::Log::Level::Error) errors.emplace_back(line);
    });
  }
  std::vector<std::string> errors;
};
}  // namespace

TEST(SnakeConfigTables, FoodScoresAndLists) {
  const int expected[kFoodIdCount] = {18, 10, 10, 18, 12, 18,  10,   12,  10,  10,  12,
                                      12, 10, 12, 10, 0,  500, 1000, 500, 500, 500, 500};
  for (int i = 0; i < kFoodIdCount; ++i) EXPECT_EQ(SnakeConfig::Score(FoodId(i)), expected[i]) << i;
  ASSERT_EQ(SnakeConfig::FoodFood.size(), 15u);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(int(SnakeConfig::FoodFood[i]), i);
  ASSERT_EQ(SnakeConfig::FoodBot.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(int(SnakeConfig::FoodBot[i]), 16 + i);
  EXPECT_EQ(SnakeConfig::LvlExp.back(), 50000);
  EXPECT_EQ(SnakeConfig::node2.front(), "Skin2");
}

TEST_F(CsvReaders, CarriageReturnAndCrLfReadTheSame) {
  const std::string rows[] = {kHeader, "7,100,50,3.5,0.5,2*3,2*3;6*8,1,0*50;1*30;2*20,1.5;2*3,10,5",
                              "8,200,60,3,0.4,1*1,0*0;3*3,2,1*10,2,5,4"};
  std::string cr, crlf;
  for (const auto& r : rows) {
    cr += r + "\r";
    crlf += r + "\r\n";
  }
  ASSERT_TRUE(SnakeItems::ReadItems("cr", cr));
  auto first = SnakeItems::items;
  ASSERT_TRUE(SnakeItems::ReadItems("crlf", crlf));
  ASSERT_EQ(SnakeItems::items.size(), 2u);
  for (const auto& [name, item] : first) {
    const SnakeItem& b = SnakeItems::items.at(name);
    EXPECT_EQ(item.nutrition, b.nutrition);
    EXPECT_EQ(item.born, b.born);
    EXPECT_EQ(item.maxMove, b.maxMove);
    EXPECT_EQ(*item.avoidParam, *b.avoidParam);
  }
}

TEST_F(CsvReaders, RecordCellsByPosition) {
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
  const std::string turns = "label,snakes\rw1,1;2;3\rw2,4\r";
  ASSERT_TRUE(SnakeItems::ReadTurnEndless("t", turns));
  ASSERT_TRUE(SnakeItems::ReadTurnEndless("t", turns));
  ASSERT_EQ(SnakeItems::TurnEndless.size(), 2u);
  EXPECT_EQ(SnakeItems::TurnEndless[0], (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(SnakeItems::TurnEndless[1], (std::vector<int>{4}));
}

TEST_F(CsvReaders, MalformedRowStopsWithAssetAndLine) {
  struct Case {
    const char* row;
    const char* why;
  } cases[] = {
      {"3,abc,10,1,1,1*1,1*1;2*2,0,0*1,1,1,1", "integer cell not a number"},
      {"3,10,10,1,1,1*1,1*1;2*2,0,0*1,1,1", "missing cell"},
      {"3,10,10,1,1,11,1*1;2*2,0,0*1,1,1,1", "pair without *"},
      {"3,10,10,1,1,1*1,1*1,0,0*1,1,1,1", "move cell with one pair"},
      {"3,10,10,x1,1,1*1,1*1;2*2,0,0*1,1,1,1", "decimal cell not a number"},
  };
  for (const auto& c : cases) {
    errors.clear();
    CaptureErrors();
    const std::string text = std::string(kHeader) + "\r1,10,10,1,1,1*1,1*1;2*2,0,0*1,1,1,1\r" + c.row +
                             "\r2,10,10,1,1,1*1,1*1;2*2,0,0*1,1,1,1\r";
    EXPECT_FALSE(SnakeItems::ReadItems("arena/Bad", text)) << c.why;
    // What came before the bad row stays; nothing after it is read.
    EXPECT_EQ(SnakeItems::items.count(1), 1u) << c.why;
    EXPECT_EQ(SnakeItems::items.count(2), 0u) << c.why;
    ASSERT_EQ(errors.size(), 1u) << c.why;
    EXPECT_NE(errors[0].find("arena/Bad"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("line 3"), std::string::npos) << errors[0];
  }
  errors.clear();
  CaptureErrors();
  EXPECT_FALSE(SnakeItems::ReadTurnBattle("arena/Turns", "label,snakes\rw1,1;2\rw2,1;x\r"));
  EXPECT_EQ(SnakeItems::TurnBattle.size(), 1u);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("arena/Turns line 3"), std::string::npos) << errors[0];
}

TEST(ShippedContent, RecordsSpanSixTiersAndWavesAreSpreadOut) {
  ASSERT_TRUE(SnakeItems::ReadConfig());
  std::set<int> tiers;
  std::map<int, int> tierMaxNutrition;
  for (const auto& [name, it] : SnakeItems::items) {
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
        ASSERT_EQ(SnakeItems::items.count(n), 1u) << n;
        const SnakeItem& it = SnakeItems::items.at(n);
        cells.insert({it.born.x, it.born.y});
        blocks.Add(SnakeMap::RegionIndex(it.minMove.x, it.minMove.y));
      }
      EXPECT_GE(cells.size(), 9u);  // born spread over the arena
      int nBlocks = 0;
      for (int r = 0; r < SnakeMap::kRegionCount; ++r) nBlocks += blocks.Has(r);
      EXPECT_EQ(nBlocks, 9);  // every block of the arena has its wanderers
    }
  }
  BodyConfig cfg;
  ASSERT_TRUE(cfg.Load("arena/BodyConfig"));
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
      std::sort(scores.begin(), scores.end());
      EXPECT_LE(scores.back(), kReachableLeader);
      EXPECT_GE(scores.back(), 4 * scores.front());
      EXPECT_GE(scores.back(), 2 * scores[scores.size() / 2]);  // the leader stands out
    }
  }
}
