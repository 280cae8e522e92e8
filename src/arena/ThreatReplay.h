#pragma once
// The AI's threat choice: which nearby segment the scan of the head's regions, in list
// order, ends on.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

class SnakeBody;

/// A segment near the head in the threat scan, with its place in list order.
struct NearSegment {
  int region;  ///< index of its region in the scan
  uint64_t stamp;
  float m;  ///< distance from the head
  const SnakeBody* seg;
  engine::Vec2 v;  ///< from the segment to the head
};

/// The threat as the scan would meet it in list order (region by region, each region's
/// segments by stamp), among the segments no farther than `farthest`: the last one that
/// lowered the running nearest (from 20) while within reach. `near` holds each region's
/// segments together, regions in scan order, each region unsorted.
///
/// Within a region, the segments that lower the running nearest are, from last to first:
/// the nearest one (earliest stamp among equals), then the nearest of those with an
/// earlier stamp, and so on, while they lie below the running value the region started
/// with. So the last one within reach is found by walking that chain back from the
/// nearest, which usually ends at once, instead of sorting the region.
const NearSegment* ReplayThreat(const std::vector<NearSegment>& near, float farthest, float reach);
