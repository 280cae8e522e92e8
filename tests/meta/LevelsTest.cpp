// The player's level from the stored experience, and the progress bar's fill.

#include <gtest/gtest.h>

#include <string>

#include "arena/SnakeConfig.h"
#include "meta/UIHome.h"

// Each threshold is tried with its neighbours: at 40, where level 1 begins, 39 must still give
// level 0 and 41 must stay in level 1.
TEST(HomeLevels, EveryThresholdStartsItsLevelAndTheBarFillsTowardsTheNext) {
  const auto& t = SnakeConfig::LvlExp;
  ASSERT_EQ(t.size(), 11u);
  for (size_t i = 0; i < t.size(); ++i) {
    SCOPED_TRACE("threshold " + std::to_string(t[i]));
    const int lvl = int(i);
    EXPECT_EQ(UIHome::GetLvl(t[i]), lvl);
    EXPECT_EQ(UIHome::GetLvl(t[i] + 1), lvl);
    if (i > 0) {
      EXPECT_EQ(UIHome::GetLvl(t[i] - 1), lvl - 1);
    }
    // The fill is total experience over the next threshold, so a new level starts with a partly
    // filled bar. The last entry has no successor to read and counts as full.
    const float expected = i + 1 < t.size() ? float(t[i]) / float(t[i + 1]) : 1.f;
    EXPECT_FLOAT_EQ(UIHome::GetLvlProgress(lvl, t[i]), expected);
  }
  struct Case {
    int exp, lvl;
    float fill;
  };
  // The extremes keep the level within 0 to 10, but a negative total gives a negative fill.
  const Case cases[] = {{0, 0, 0.f},
                        {39, 0, 39.f / 40},
                        {40, 1, 0.4f},
                        {300, 3, 0.6f},
                        {49999, 9, 49999.f / 50000},
                        {50000, 10, 1.f},
                        {2'000'000'000, 10, 1.f},
                        {-5, 0, -5.f / 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE("exp " + std::to_string(c.exp));
    EXPECT_EQ(UIHome::GetLvl(c.exp), c.lvl);
    EXPECT_FLOAT_EQ(UIHome::GetLvlProgress(c.lvl, c.exp), c.fill);
  }
}
