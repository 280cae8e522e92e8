#include "scene/art/AppIcon.h"

#include <cmath>

#include "scene/art/ArtKit.h"

namespace art {

namespace {

constexpr float kDesign = 512;

/// The colour `t` (0 tail .. 1 head) of the snake: cyan through green to a warm yellow head.
Color CoilColor(float t) {
  const Color tail = Hex(0x21C7E8), mid = Hex(0x46E07A), head = Hex(0xFFD23F);
  if (t < 0.6f) return Color::Lerp(tail, mid, t / 0.6f);
  return Color::Lerp(mid, head, (t - 0.6f) / 0.4f);
}

/// A point of the coil: a spiral opening outward from the centre, `t` 0 at the tail.
Vec2 CoilPoint(float t) {
  const float turns = 1.55f, a = t * turns * 2 * float(M_PI) + 0.9f;
  const float r = 52 + 150 * t;
  return {256 + r * std::cos(a), 262 + r * std::sin(a)};
}

}  // namespace

engine::Image AppIcon(int size) {
  Sketch s(size, kDesign, size < 128 ? 4 : 2);
  // The floor: a rounded tile of deep blue with a faint light in the middle.
  s.RoundRect({8, 8, 496, 496}, 104, Paint::Radial({256, 240}, 330, Hex(0x1C3160), Hex(0x0A1226)));
  s.StrokeRoundRect({8, 8, 496, 496}, 104, 6, Solid(0x4A6FB8, 0.55f));
  // The snake, tail first so each segment overlaps the one behind it, with its glow below.
  constexpr int kSegments = 46;
  for (int i = 0; i < kSegments; i += 3) {
    const float t = float(i) / float(kSegments - 1);
    s.Glow(CoilPoint(t), 40 + 30 * t, CoilColor(t).WithAlpha(0.22f));
  }
  for (int i = 0; i < kSegments; ++i) {
    const float t = float(i) / float(kSegments - 1);
    const Vec2 c = CoilPoint(t);
    const float r = 20 + 26 * t;
    const Color body = CoilColor(t);
    s.Circle(c, r, Solid(0x081020, 0.6f));
    s.Circle(c, r - 2.5f,
             Paint::Radial(c + Vec2(-r * 0.3f, -r * 0.35f), r * 1.3f,
                           Color::Lerp(body, Color::White(), 0.45f), body));
  }
  // The head: eyes looking along the way it moves.
  const Vec2 head = CoilPoint(1), ahead = CoilPoint(0.98f);
  Vec2 dir = head - ahead;
  dir = dir * (1.0f / std::sqrt(dir.x * dir.x + dir.y * dir.y));
  const Vec2 side{-dir.y, dir.x};
  for (float k : {-1.f, 1.f}) {
    const Vec2 eye = head + side * (19 * k) + dir * 8;
    s.Circle(eye, 15, Solid(0xFFFFFF));
    s.Circle(eye + dir * 5, 8, Solid(0x14161C));
    s.Circle(eye + dir * 3 + Vec2(-3, -3), 3, Solid(0xFFFFFF));
  }
  return s.Done();
}

}  // namespace art
