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
    int events = game().counters.aiDeaths + game().counters.deaths + game().counters.aiRebirths;
    ASSERT_EQ(game().status, GameStatus::Playing) << int(mode);
    long before = counting_new::Count();
    for (int i = 0; i < 300; ++i) SteeredFrame();
    EXPECT_EQ(counting_new::Count() - before, 0) << int(mode);
    EXPECT_EQ(game().counters.aiDeaths + game().counters.deaths + game().counters.aiRebirths, events) << int(mode);
    game().GameExit();
  }
}
