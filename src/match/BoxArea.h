#pragma once
// A box area of the arena (the battle zone's current, next and refuge areas): a centre, a
// size whose width and height are equal (the circle's diameter), and whether it is shown.
// The box is what the zone's stages move and scale; the zone itself is the circle inscribed
// in it (Circle), which the rules test and the arena and mini-map draw.

#include "arena/ZoneCircle.h"
#include "engine/core/Math.h"

struct BoxArea {
  engine::Vec3 center;  ///< world units
  engine::Vec2 size;    ///< world units; width == height
  bool active = false;  ///< shown in the arena (battle only)

  /// The diameter (the box width).
  float Diameter() const { return size.x; }
  /// The area as the arena's containment box.
  engine::Bounds2 Bounds() const { return engine::Bounds2{center.xy(), size}; }
  /// The zone circle drawn from this box.
  ZoneCircle Circle() const { return ZoneCircle::Of(Bounds()); }
};
