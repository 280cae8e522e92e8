// A real match allocates nothing per frame once it has warmed up: the driver's steps (the
// mode clock, the leaderboard refresh, view culling, the camera, the frame-rate guard, the
// toxin warning, the HUD calls) and the arena's (movement, the index, eating, food
// upkeep, the AI) together make no heap allocation over a window without deaths or
// rebirths.
#include <gtest/gtest.h>

#include "MatchTestSupport.h"
#include "support/CountingNew.h"

class MatchAllocation : public MatchTest {};

TEST_F(MatchAllocation, SteadyFramesAllocateNothing) {
  for (PlayMold mode : {PlayMold::Endless, PlayMold::Timing, PlayMold::Battle}) {
    Start(mode);
    Survive(20.0);  // warm-up: the regions fill to their food targets, the first refreshes
    ASSERT_EQ(game().status, GameStatus::Playing) << int(mode);
    // A death or a rebirth builds things; the window measured is the first of 300 frames
    // in which nobody dies or comes back.
    bool measured = false;
    for (int window = 0; window < 6 && !measured; ++window) {
      const int events = game().counters.aiDeaths + game().counters.deaths + game().counters.aiRebirths;
      const long before = counting_new::Count();
      for (int i = 0; i < 300; ++i) SteeredFrame();
      if (game().counters.aiDeaths + game().counters.deaths + game().counters.aiRebirths != events) continue;
      EXPECT_EQ(counting_new::Count() - before, 0) << int(mode) << " window " << window;
      measured = true;
    }
    EXPECT_TRUE(measured) << int(mode) << ": no 5 s without a death or a rebirth";
    ASSERT_EQ(game().status, GameStatus::Playing) << int(mode);
    game().GameExit();
  }
}
