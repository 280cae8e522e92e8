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

// Two 38-snake Endless matches recorded as fixtures: a change of the arena's behaviour
// (rules, iteration orders, random draws) changes these, and whoever changes them must say
// why. They were taken again when the AI records were scaled down to leaders within a
// player's reach (smaller snakes move, eat and die differently), and when the arena's
// headings and directions came to be computed by the game's own sine, cosine and arc
// tangent in place of the C library's.
TEST(Determinism, RecordedMatchesKeepTheirHashes) {
  struct Case {
    uint64_t seed;
    const char* hash;
  } cases[] = {{1234, "f86782507e0fc2b1"}, {99, "d602f810172baee6"}};
  for (const auto& c : cases) {
    ArenaRig rig(c.seed);
    rig.BuildWave(SnakeItems::TurnEndless.at(0));
    rig.BuildWave(SnakeItems::TurnEndless.at(1));
    rig.Frames(3000);
    EXPECT_EQ(ArenaStateHashHex(rig.snakes, rig.idBase), c.hash) << c.seed;
  }
}
