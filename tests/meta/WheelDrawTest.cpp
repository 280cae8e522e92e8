// The lucky wheel's draw: the bands of a draw of 0..99, a fixed seed's run of slices, and
// each slice's share over many draws.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/Random.h"
#include "meta/WheelDlg.h"

TEST(WheelDraw, EachBandEndMapsToItsSlice) {
  struct Case {
    int r, slice;
  };
  const Case cases[] = {{0, 0},  {1, 0},  {2, 6},  {29, 6}, {30, 4}, {54, 4}, {55, 2}, {74, 2},
                        {75, 7}, {84, 7}, {85, 3}, {89, 3}, {90, 1}, {94, 1}, {95, 5}, {99, 5}};
  for (const Case& c : cases) EXPECT_EQ(WheelDlg::GetIndex(c.r), c.slice) << "r = " << c.r;
}

TEST(WheelDraw, AFixedSeedDrawsTheSameSlices) {
  // The game's generator with this seed; a change in how the wheel draws shows here.
  engine::Random::InitState(20260310);
  std::vector<int> drawn;
  for (int i = 0; i < 16; ++i) drawn.push_back(WheelDlg::GetIndex());
  EXPECT_EQ(drawn, (std::vector<int>{6, 4, 7, 3, 5, 4, 6, 6, 6, 2, 6, 6, 4, 4, 2, 2}));
}

TEST(WheelDraw, EverySliceTakesItsShareOfManyDraws) {
  // Slices 0..7: 2, 5, 20, 5, 25, 5, 28 and 10 %.
  constexpr std::array<double, 8> share = {0.02, 0.05, 0.20, 0.05, 0.25, 0.05, 0.28, 0.10};
  constexpr int kDraws = 100'000;
  engine::Random::InitState(7);
  std::array<int, 8> count{};
  for (int i = 0; i < kDraws; ++i) ++count[size_t(WheelDlg::GetIndex())];
  for (size_t s = 0; s < share.size(); ++s)
    EXPECT_NEAR(double(count[s]) / kDraws, share[s], 0.01) << "slice " << s;
}
