#pragma once
// The common base of what the map indexes: food and snake segments.

#include <cstdint>

#include "arena/ArenaTypes.h"
#include "engine/core/Math.h"

/// An indexed entity: its id, build time, circle, and the regions it is registered in.
class SnakeEntity {
 public:
  /// The next entity id; never reset, so ids are unique for the whole run.
  static inline int NextId = 1;
  /// The most regions one circle covers: radii stay below 5 (the largest snake's segment is
  /// under 2 units), so a circle spans at most 2 x 2 regions.
  static constexpr int kMaxNodes = 4;

  int entityId = 0;       ///< assigned by OnBuild
  int64_t buildTime = 0;  ///< wall-clock milliseconds at OnBuild
  engine::Vec3 position;  ///< centre, world units (z carried, 0)
  float radius = 0.2f;    ///< world units

  /// The map's `nodes` entry of this entity, kept inline: the region numbers it covers, in
  /// the order the cover query produced them, and its link in each region's list.
  /// `hasNodes` is whether `nodes` has the id.
  uint8_t nodes[kMaxNodes] = {};
  int links[kMaxNodes] = {};
  uint8_t nodeCount = 0;
  bool hasNodes = false;
  /// Segments: bit k is set when the entry for nodes[k] is in the right half of that
  /// region's list (see SnakeMap).
  uint8_t halves = 0;
  /// When the entity was last (re-)registered: a segment's place in its regions' lists is
  /// the order of these stamps (see SnakeMap).
  uint64_t stamp = 0;

  /// Takes the next id and stamps the build time. `type` is informational.
  void OnBuild(EntityType type);
};
