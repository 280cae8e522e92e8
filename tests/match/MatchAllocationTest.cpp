// The driver's own per-frame steps allocate nothing: with the arena paused (the gift
// dialog's freeze), a few hundred frames of the mode clock, the leaderboard refresh, view
// culling, the camera, the frame-rate guard, the toxin warning and the HUD calls make no
// heap allocation. The arena's own frames have their allocation test with the arena; with
// both running, a window without deaths or rebirths allocates only when a snake outgrows
// its segment storage.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "MatchTestSupport.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

class MatchAllocation : public MatchTest {};

TEST_F(MatchAllocation, SteadyFramesAllocateNothing) {
  for (PlayMold mode : {PlayMold::Endless, PlayMold::Timing, PlayMold::Battle}) {
    Start(mode);
    Survive(3.0);  // past the start: the first refresh, the first clock seconds
    int events = game().counters.aiDeaths + game().counters.deaths + game().counters.aiRebirths;
    ASSERT_EQ(game().status, GameStatus::Playing) << int(mode);
    SnakeGame::IsGiftShow = true;
    long before = allocations.load();
    for (int i = 0; i < 300; ++i) SteeredFrame();
    EXPECT_EQ(allocations.load() - before, 0) << int(mode);
    SnakeGame::IsGiftShow = false;
    EXPECT_EQ(game().counters.aiDeaths + game().counters.deaths + game().counters.aiRebirths, events);
    game().GameExit();
  }
}
