/*
 * Paints the closed chest, the open chest and the ray light, and stores them in the atlas under
 * the names the header declares. Both chests share one box drawing, so swapping one picture for
 * the other leaves the box in place. The closed chest lays its lid over the box, while the open
 * one paints lid, glow and coins first and the box last, so that the front hides their lower
 * parts. Each picture is shrunk to its final size as its last step.
 */
#include "scene/art/ChestArt.h"

#include <cmath>
#include <numbers>

#include "scene/art/ArtKit.h"

namespace chestArt {

namespace {

using namespace art;

// With Sketch's default factor of 2 the canvas is 384 px, so a design unit is 3 canvas pixels and
// 1.5 final ones.
constexpr int kChestPx = 192;
constexpr float kDesign = 128;

/// The chest's box: wood, two gold bands, a dark rim.
void Box(Sketch& s) {
  s.RoundRect({12, 60, 104, 54}, 8, Paint::Linear({0, 60}, {0, 114}, Hex(0xA0612B), Hex(0x6B3A17)));
  s.StrokeRoundRect({12, 60, 104, 54}, 8, 3, Solid(0x3E1F0A));
  // Each band's gradient starts at its own x, because paint points are in picture coordinates; a
  // shared start would shade the two bands differently.
  for (float x : {28.f, 88.f})
    s.RoundRect({x, 60, 12, 54}, 2, Paint::Linear({x, 0}, {x + 12, 0}, Hex(0xFFE27A), Hex(0xD9A21B)));
  s.Line({14, 74}, {114, 74}, 2, Solid(0x3E1F0A, 0.5f));
}

Image Closed() {
  Sketch s(kChestPx, kDesign);
  Box(s);
  // The domed lid.
  s.RoundRect({10, 30, 108, 36}, 16, Paint::Linear({0, 30}, {0, 66}, Hex(0xC07A36), Hex(0x85481D)));
  s.StrokeRoundRect({10, 30, 108, 36}, 16, 3, Solid(0x3E1F0A));
  // The same x values as in Box, so the bands run on from lid to box.
  for (float x : {28.f, 88.f})
    s.RoundRect({x, 31, 12, 34}, 3, Paint::Linear({x, 0}, {x + 12, 0}, Hex(0xFFE27A), Hex(0xD9A21B)));
  s.RoundRect({14, 34, 100, 7}, 3, Solid(0xFFFFFF, 0.18f));
  // The lock plate.
  s.RoundRect({54, 52, 20, 24}, 5, Paint::Linear({0, 52}, {0, 76}, Hex(0xFFF0A0), Hex(0xE0A820)));
  s.StrokeRoundRect({54, 52, 20, 24}, 5, 2, Solid(0x7A4A06));
  s.Circle({64, 62}, 3.2f, Solid(0x3E1F0A));
  s.Line({64, 63}, {64, 70}, 2.4f, Solid(0x3E1F0A));
  // Shadow takes no shape and works from what the canvas holds, so it follows the last part.
  s.Shadow({0, 4}, 6, Hex(0x000000, 0.55f));
  return s.Done();
}

Image Open() {
  Sketch s(kChestPx, kDesign);
  // The lid thrown back, seen from inside, behind the box.
  s.Polygon({{18, 14}, {110, 14}, {116, 44}, {12, 44}},
            Paint::Linear({0, 14}, {0, 44}, Hex(0x5A2E10), Hex(0x3A1C08)));
  s.Polyline({{18, 14}, {110, 14}, {116, 44}, {12, 44}, {18, 14}}, 3, Solid(0x2A1405));
  // The bands widen from 10 units at the top to 12 at the bottom, following the lid's slanted
  // sides.
  for (float x : {30.f, 88.f}) s.Polygon({{x, 14}, {x + 10, 14}, {x + 11, 44}, {x - 1, 44}}, Solid(0xD9A21B));
  // The glow and the heap of coins inside.
  s.Glow({64, 54}, 60, Hex(0xFFE680, 0.9f));
  s.RoundRect({14, 44, 100, 22}, 6, Solid(0x2A1405));
  const Vec2 coins[] = {{30, 52}, {44, 46}, {58, 50}, {72, 44}, {86, 50},
                        {98, 54}, {40, 58}, {64, 58}, {88, 60}};
  // Coins reach down to y 69, and the box's front, which starts at y 60, cuts them off.
  for (Vec2 c : coins) {
    s.Circle(c, 9, Paint::Radial(c - Vec2{2, 2}, 10, Hex(0xFFF6B0), Hex(0xE6A81E)));
    s.Ring(c, 8, 1.5f, Solid(0xB07A10));
  }
  Box(s);
  s.RoundRect({54, 60, 20, 16}, 5, Paint::Linear({0, 60}, {0, 76}, Hex(0xFFF0A0), Hex(0xE0A820)));
  s.StrokeRoundRect({54, 60, 20, 16}, 5, 2, Solid(0x7A4A06));
  s.Shadow({0, 4}, 6, Hex(0x000000, 0.55f));
  return s.Done();
}

Image Light() {
  constexpr int px = 256;
  constexpr float d = 256, c = d / 2;
  Sketch s(px, d);
  constexpr int kRays = 12;
  for (int i = 0; i < kRays; ++i) {
    // Rays stand 30 degrees apart; w is half a ray's angle in radians, so each is about 12.6
    // degrees wide.
    const float a = float(i) * 2 * std::numbers::pi_v<float> / kRays, w = 0.11f;
    const Vec2 centre{c, c};
    const Vec2 p1 = centre + Vec2{std::sin(a - w), -std::cos(a - w)} * (c - 2);
    const Vec2 p2 = centre + Vec2{std::sin(a + w), -std::cos(a + w)} * (c - 2);
    s.Polygon({centre, p1, p2}, Paint::Radial(centre, c, Hex(0xFFF3B0, 0.85f), Hex(0xFFD54A, 0)));
  }
  s.Glow({c, c}, c * 0.75f, Hex(0xFFF8D0, 0.9f));
  return s.Done();
}

}  // namespace

void AddChestArt(engine::Atlas& atlas) {
  atlas.Add(kClosed, Closed(), 100);
  atlas.Add(kOpen, Open(), 100);
  atlas.Add(kLight, Light(), 100);
}

}  // namespace chestArt
