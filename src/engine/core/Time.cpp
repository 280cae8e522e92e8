/*
 * Takes the frozen instant if one is set, else the system clock, and adds the offset to either, so
 * a frozen clock can still be advanced.
 */
#include "engine/core/Time.h"

#include <chrono>

namespace engine {

long long WallClock::NowMillis() {
  long long base = frozen_ != 0 ? frozen_
                                : std::chrono::duration_cast<std::chrono::milliseconds>(
                                      std::chrono::system_clock::now().time_since_epoch())
                                      .count();
  return base + offset_;
}

}  // namespace engine
