#pragma once
// What the steering controls need of the match: whether the player's snake exists, where
// it heads, and its sprint. The match driver implements it.

#include "engine/core/Math.h"

class JoystickPilot {
 public:
  virtual ~JoystickPilot() = default;
  /// The player's snake is alive in the arena.
  virtual bool HasCharacter() const = 0;
  /// The player's snake's heading as a unit vector (world axes, y up).
  virtual engine::Vec2 CharacterHeading() const = 0;
  /// The player's snake's speed factor: 2 sprints, 1 is normal.
  virtual void ChangeSpeed(int factor) = 0;
};
