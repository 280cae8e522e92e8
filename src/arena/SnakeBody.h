#pragma once
// One segment of a snake. Segments live by value in their snake's `bodies`, head first, so
// the follow rule walks contiguous memory; the index refers to them by id.

#include <limits>

#include "arena/RegionSet.h"
#include "arena/SnakeEntity.h"

class ISegmentView;
class SnakeObj;

class SnakeBody : public SnakeEntity {
 public:
  // Read and written by every step, next to the base's position and stamp.
  /// What the last region test learnt around the current position (see
  /// SnakeMap::MoveBatch): for radius `testR`, anywhere in [testLo[a], testHi[a]] axis a's
  /// half of the test gives `testAxis[a]` and the circle's edges stay in their cells;
  /// `testInside` is both halves. NaN: nothing learnt, as after Init. Move and Init write
  /// `position`, which keeps this true; code that puts a segment somewhere else refreshes
  /// it with SnakeMap::RefreshBodyRegion, which forgets.
  float testR = std::numeric_limits<float>::quiet_NaN();
  float testLo[2] = {};
  float testHi[2] = {};
  bool testAxis[2] = {};
  bool testInside = false;
  /// The regions of `nodes` as a set, kept by the map with them.
  RegionSet nodeSet;

  ISegmentView* render = nullptr;  ///< the view while the snake is in view
  float moveBreathMul = 1;         ///< size pulse factor
  int index = 0;                   ///< position in the owner's bodies, 0 for the head
  SnakeObj* obj = nullptr;         ///< the owning snake
  engine::Vec3 angles;             ///< z: the head's heading in degrees (steering state)
  /// A segment's heading as the vector toward its predecessor, from before its last step;
  /// turned into degrees only when read (views, hashes), not on every step.
  engine::Vec2 follow;
  /// The head's current pulse step (only the head's is read).
  float moveBreathDelta = 0.01f;
  /// Forgets what the region test learnt, when the registration is dropped.
  void ForgetRegionTest() { testR = std::numeric_limits<float>::quiet_NaN(); }

  /// Heading in degrees: the head's steering angle, or a segment's follow direction.
  float Heading() const;
  /// Sets position and owner; a fresh segment (radius 0.2, pulse 1).
  SnakeBody& Init(engine::Vec3 position, SnakeObj* owner);
  /// Registers the segment: id, mapSnake, regions; then takes the owner's radius.
  void OnBodyBuild(int index);
  /// Takes or returns the view to match the owner's visibility.
  void OnShowHide();
  /// Lets the view copy the segment's state.
  void RenderUpdate();
  /// Returns the view and forgets the owner; the caller drops it from `bodies`.
  void DeSpawn();
};

/// The first segment. Its only extra state, the pulse step, lives in SnakeBody so every
/// segment shares one contiguous layout.
using SnakeHead = SnakeBody;
