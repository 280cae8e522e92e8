/*
 * Picks the threat without sorting, carrying the running nearest from region to region; a threat
 * found in a later region replaces an earlier one.
 */
#include "arena/ThreatReplay.h"

#include "arena/SnakeBody.h"

const NearSegment* ReplayThreat(const std::vector<NearSegment>& near, float farthest, float reach) {
  const NearSegment* threat = nullptr;
  float running = 20;
  for (size_t begin = 0, end = 0; begin < near.size(); begin = end) {
    while (end < near.size() && near[end].region == near[begin].region) ++end;
    const float enter = running;
    uint64_t before = UINT64_MAX;
    for (bool first = true;; first = false) {
      const NearSegment* best = nullptr;
      for (size_t i = begin; i < end; ++i) {
        const NearSegment& n = near[i];
        if (n.m > farthest || n.stamp >= before) continue;
        if (!best || n.m < best->m || (n.m == best->m && n.stamp < best->stamp)) best = &n;
      }
      if (!best || !(best->m < enter)) break;
      // The region's nearest alone sets the next region's starting value, even when it is out of
      // reach.
      if (first) running = best->m;
      if (best->m < reach + best->seg->radius) {
        threat = best;
        break;
      }
      // With stamps 1, 2, 3 at distances 9, 5, 7, the walk tries 5, then 9; stamp 3 never lowered
      // the running value.
      before = best->stamp;
    }
  }
  return threat;
}
