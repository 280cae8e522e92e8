#pragma once
// The battle zone is a circle. The match keeps each zone area as a box whose width and
// height are the circle's diameter; every rule and every drawing takes the circle
// inscribed in that box, so what the player sees is what the rules test.
//
// A snake is inside when its head's centre is: the head's own radius does not count, so the
// drawn edge line is exactly where the toxin starts for the centre of the head.

#include <cmath>

#include "engine/core/DetMath.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

struct ZoneCircle {
  engine::Vec2 center;  ///< world units
  float radius = 0;     ///< world units

  /// The circle inscribed in a zone box (its width is the diameter).
  static constexpr ZoneCircle Of(const engine::Bounds2& box) { return {box.center, box.size.x * 0.5f}; }

  /// Whether the point lies inside or on the edge.
  constexpr bool Contains(engine::Vec2 p) const { return (p - center).SqrLength() <= radius * radius; }

  /// A point drawn uniformly over the disc of `fraction` × radius round the centre (two
  /// draws of the arena's generator: the distance, then the direction).
  engine::Vec2 RandomPoint(float fraction = 1) const {
    const float r = radius * fraction * std::sqrt(engine::Random::Range(0.f, 1.f));
    const float a = engine::Random::Range(0.f, 2 * engine::kPi);
    float s = 0, c = 0;
    engine::SinCos(a, &s, &c);
    return center + engine::Vec2{c, s} * r;
  }
};
