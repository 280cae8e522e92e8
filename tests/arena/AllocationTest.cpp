// A full arena runs without touching the heap once its pools and lists have warmed up.
#include <gtest/gtest.h>

#include "ArenaRig.h"
#include "support/CountingNew.h"

namespace {
long AllocationsOver600Frames(bool allVisible, int waves) {
  ArenaRig rig(777);
  for (int w = 0; w < waves; ++w)
    rig.BuildWave(SnakeItems::TurnEndless.at(size_t(w) % SnakeItems::TurnEndless.size()));
  rig.allVisible = allVisible;
  rig.Frames(600);  // warm-up: pools, index lists, maps reach their working size
  const long before = counting_new::Count();
  rig.Frames(600);
  const long made = counting_new::Count() - before;
  EXPECT_GE(rig.snakes.size(), 10u);
  return made;
}
}  // namespace

TEST(SteadyStateAllocations, NoneAfterWarmUp) {
  EXPECT_EQ(AllocationsOver600Frames(true, 1), 0);
  EXPECT_EQ(AllocationsOver600Frames(false, 1), 0);
  EXPECT_EQ(AllocationsOver600Frames(true, 2), 0);
}
