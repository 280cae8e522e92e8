#pragma once
// A piece of a dead snake's remains waiting in its region to appear as food.

#include <cstdint>

#include "engine/core/Math.h"

struct SnakeDieBody {
  engine::Vec3 position;  ///< where the food will appear
  int floor = 0;          ///< 0, 1 or 2: place in its segment's group; fixes glow and lifetime
  int64_t delay = 0;      ///< millisecond clock value from which the piece may appear
  float scale = 1;        ///< size factor of the dead snake
  int dieObj = 0;         ///< BuildIndex of the dead snake (its remains counter)
};
