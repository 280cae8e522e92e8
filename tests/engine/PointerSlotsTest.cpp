// Touches to pointer ids: the first finger down steers (0) and the second sprints (1)
// whatever ids the system gives them, and a lifted finger's id goes to the next finger down.
#include <gtest/gtest.h>

#include <vector>

#include "engine/device/PointerSlots.h"

using engine::PointerSlots;

namespace {

TEST(PointerSlots, FingersTakeTheLowestFreeIdAndKeepItUntilTheyLift) {
  struct Step {
    long long touch;
    bool down;  ///< false: a move or the lift of a finger that is down
    int want;
    bool lift;
  };
  const Step steps[] = {
      {9001, true, 0, false},   // the first finger steers, whatever the system calls it
      {42, true, 1, false},     // the second sprints
      {9001, false, 0, false},  // a move keeps its id
      {9001, false, 0, true},   // the steering finger lifts
      {77, true, 0, false},     // the next finger down steers again
      {42, false, 1, false},    // the sprinting finger kept its id throughout
      {5, false, -1, false},    // a move of a touch that never went down has no pointer
  };
  PointerSlots slots;
  for (const Step& s : steps) {
    const int got = slots.Slot(s.touch, s.down);
    EXPECT_EQ(got, s.want) << "touch " << s.touch;
    if (s.lift) slots.Release(got);
  }
}

TEST(PointerSlots, AnEleventhFingerHasNoPointer) {
  PointerSlots slots;
  std::vector<int> ids;
  for (long long t = 100; t < 111; ++t) ids.push_back(slots.Slot(t, true));
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1}));
  slots.Release(-1);  // nothing to free
  slots.Release(3);
  EXPECT_EQ(slots.Slot(200, true), 3);
}

}  // namespace
