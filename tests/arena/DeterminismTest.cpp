// A match is a function of its seed: the same seed gives the same arena, bit for bit.
#include <gtest/gtest.h>

#include "ArenaRig.h"
#include "arena/ArenaStateHash.h"

namespace {
uint64_t RunEndless(uint64_t seed, int frames) {
  ArenaRig rig(seed);
  rig.BuildWave(SnakeItems::TurnEndless.at(0));
  rig.Frames(frames);
  EXPECT_FALSE(rig.snakes.empty());
  return ArenaStateHash(rig.snakes, rig.idBase);
}
}  // namespace

TEST(Determinism, SameSeedSameHashAfter3000Frames) {
  const uint64_t a = RunEndless(1234, 3000);
  const uint64_t b = RunEndless(1234, 3000);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, RunEndless(1235, 3000));
}
