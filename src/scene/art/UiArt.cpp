// HUD and dialog pictures: mini-map marks, power-up rings, panels and buttons (9-sliced),
// tabs, leaderboard rows, the joystick, toast icons and the coin icon.

#include <cmath>

#include "scene/art/ArtKit.h"
#include "scene/art/GameArt.h"

namespace art {

// One border serves all four sides. It is measured in the picture's own pixels and has to contain
// the rounded corners, or they distort when the middle is stretched.
void AddSliced(engine::Atlas& atlas, const char* name, Image img, float border) {
  const float b[4] = {border, border, border, border};
  atlas.Add(name, std::move(img), kUiPpu, {0.5f, 0.5f}, b);
}

// The size is both the pixel size and the design size, so radius and slice border share one unit.
// Alpha thins only the fill; the outline does not follow it, so even a faint row keeps a clear
// edge.
Image Panel(int size, float radius, uint32_t top, uint32_t bottom, uint32_t line, float alpha) {
  float d = float(size);
  Sketch s(size, d, 2);
  s.RoundRect({0, 0, d, d}, radius, Paint::Linear({0, 0}, {0, d}, Hex(top, alpha), Hex(bottom, alpha)));
  s.StrokeRoundRect({0, 0, d, d}, radius, 3, Solid(line));
  // Inset and radius shrink by the same 3, so both corner curves share a centre: radius 24 gives
  // 21 here. The radius passed in must therefore be more than 3.
  s.StrokeRoundRect({3, 3, d - 6, d - 6}, radius - 3, 2, Solid(0xFFFFFF, 0.08f));
  return s.Done();
}

namespace {

/// A raised button: a darker lip at the bottom, the face, a gloss on its upper half.
Image Button(uint32_t light, uint32_t dark, uint32_t lip) {
  constexpr float d = 96;
  Sketch s(96, d, 2);
  // The lip goes first and the face covers it down to 88, which leaves the bottom 8 units showing
  // as the raised edge.
  s.RoundRect({0, 4, d, d - 4}, 28, Solid(lip));
  s.RoundRect({0, 0, d, d - 8}, 28, Paint::Linear({0, 0}, {0, d - 8}, Hex(light), Hex(dark)));
  s.RoundRect({8, 5, d - 16, 34}, 18,
              Paint::Linear({0, 5}, {0, 39}, Hex(0xFFFFFF, 0.45f), Hex(0xFFFFFF, 0.05f)));
  s.StrokeRoundRect({0, 0, d, d - 8}, 28, 2.5f, Solid(0xFFFFFF, 0.35f));
  return s.Done();
}

Image Swords() {
  Sketch s(64, 128, 2);
  // The second pass mirrors the first about x = 64 and lies on top, so the blades cross: side -1
  // runs from tip 104 to hilt 38, side 1 from 24 to 90.
  for (float side : {-1.f, 1.f}) {
    Vec2 tip{64 - side * 40, 20}, hilt{64 + side * 26, 90}, pommel{64 + side * 40, 106};
    // The 14-wide dark line under the 8-wide blade leaves a 3-unit outline on each side.
    s.Line(tip, hilt, 14, Solid(0x1A1030, 0.85f));
    s.Line(tip, hilt, 8, Paint::Linear(tip, hilt, Hex(0xFFFFFF), Hex(0x90A4AE)));
    // The blade direction turned a quarter; it has length 1, so 14 each way makes a guard 28 long.
    Vec2 dir = (hilt - tip).Normalized(), across{-dir.y, dir.x};
    s.Line(hilt + across * 14, hilt - across * 14, 9, Solid(0xFFB300));
    s.Line(hilt, pommel, 9, Solid(0x6D4C41));
    s.Circle(pommel, 6, Solid(0xFFB300));
  }
  return s.Done();
}

Image Crown() {
  Sketch s(64, 128, 2);
  std::vector<Vec2> crown{{18, 96}, {12, 38}, {40, 64}, {64, 24}, {88, 64}, {116, 38}, {110, 96}};
  s.Polygon(crown, Paint::Linear({0, 24}, {0, 96}, Hex(0xFFF176), Hex(0xF9A825)));
  s.Shadow({0, 3}, 6, Hex(0x000000, 0.6f));
  // The band starts at 92 while the body ends at 96, and this overlap hides the seam.
  s.RoundRect({18, 92, 92, 16}, 5, Solid(0xF57F17));
  for (Vec2 c : {Vec2{12, 36}, Vec2{64, 22}, Vec2{116, 36}}) s.Circle(c, 8, Solid(0xFFF9C4));
  s.Circle({44, 80}, 7, Solid(0xE53935));
  s.Circle({64, 78}, 8, Solid(0x1E88E5));
  s.Circle({84, 80}, 7, Solid(0x43A047));
  return s.Done();
}

Image Skull() {
  Sketch s(64, 128, 2);
  s.Circle({64, 54}, 38, Paint::Radial({52, 40}, 50, Hex(0xFFFFFF), Hex(0xCFD8DC)));
  // The jaw overlaps the cranium, which ends at 54 + 38 = 92. The teeth start at that height, so
  // they mark only the jaw.
  s.RoundRect({40, 72, 48, 34}, 10, Solid(0xE0E6EA));
  s.Ellipse({48, 58}, {11, 12}, 0, Solid(0x1A1030));
  s.Ellipse({80, 58}, {11, 12}, 0, Solid(0x1A1030));
  s.Polygon({{64, 70}, {58, 82}, {70, 82}}, Solid(0x1A1030));
  for (float x : {52.f, 64.f, 76.f}) s.Line({x, 92}, {x, 104}, 3, Solid(0x78909C));
  s.Shadow({0, 0}, 6, Hex(0x000000, 0.7f));
  return s.Done();
}

Image Check() {
  Sketch s(48, 64, 2);
  // The wide white stroke must come first; the narrower green one then leaves a 3-unit rim.
  s.Polyline({{14, 34}, {27, 47}, {52, 18}}, 14, Solid(0xFFFFFF));
  s.Polyline({{14, 34}, {27, 47}, {52, 18}}, 8, Solid(0x43D65A));
  return s.Done();
}

/// The light behind a reward: soft rays from the centre, fading out towards the rim.
Image Rays() {
  constexpr float d = 128, r = 64;
  Sketch s(256, d, 2);
  const Vec2 c{r, r};
  // All rays share this one gradient about the centre. It reaches zero alpha at the rim, so the
  // straight outer ends of the triangles do not show.
  const Paint fade = Paint::Radial(c, r, Hex(0xFFF3B0, 0.9f), Hex(0xFFD54A, 0));
  s.Glow(c, r * 0.7f, Hex(0xFFE8A0, 0.55f));
  constexpr int kRays = 12;
  for (int i = 0; i < kRays; ++i) {
    // Twelve rays stand 30 degrees apart and each is 14 wide, leaving gaps of 16. A larger count
    // needs a smaller half angle, or the rays merge.
    const float a = float(i) * 360.f / kRays * engine::kDeg2Rad, half = 7 * engine::kDeg2Rad;
    const Vec2 left{std::cos(a - half), std::sin(a - half)}, right{std::cos(a + half), std::sin(a + half)};
    s.Polygon({c, c + left * r, c + right * r}, fade);
  }
  return s.Done();
}

}  // namespace

void AddUiArt(engine::Atlas& atlas) {
  {
    Sketch s(16, 16, 4);
    s.Glow({8, 8}, 8, Color::White().WithAlpha(0.6f));
    s.Circle({8, 8}, 5, Solid(0xFFFFFF));
    atlas.Add(kMinPoint, s.Done(), kUiPpu);
  }
  {
    Sketch s(64, 64, 2);  // points down, the way a heading of 0 goes
    // The larger dark arrow lies under the white one and becomes its outline, which keeps the mark
    // readable on light ground.
    s.Polygon({{32, 60}, {8, 10}, {32, 22}, {56, 10}}, Solid(0x0A0A14, 0.8f));
    s.Polygon({{32, 54}, {14, 14}, {32, 24}, {50, 14}}, Solid(0xFFFFFF));
    atlas.Add(kMinArrow, s.Done(), kUiPpu);
  }
  {
    Sketch s(24, 24, 4);
    s.Glow({12, 12}, 12, Hex(0xFF5252, 0.8f));
    s.Ring({12, 12}, 7, 2, Solid(0xFFCDD2));
    s.Circle({12, 12}, 3, Solid(0xFFFFFF));
    atlas.Add(kRadarPoint, s.Done(), kUiPpu);
  }
  {
    Sketch ring(96, 96, 2);
    ring.Ring({48, 48}, 42, 9, Solid(0xFFFFFF));
    atlas.Add(kBotRing, ring.Done(), kUiPpu);
    Sketch back(96, 96, 2);
    back.Circle({48, 48}, 47, Solid(0x0A0E1E, 0.6f));
    // Radius and width match the white ring above, so that ring covers this faint track exactly
    // when the two are stacked. Change them together.
    back.Ring({48, 48}, 42, 9, Solid(0xFFFFFF, 0.15f));
    atlas.Add(kBotRingBack, back.Done(), kUiPpu);
    // The line reaches the picture's edge: drawn at the zone's diameter, it is the zone.
    Sketch zone(96, 96, 2);
    // The stroke is centred on its radius: 45 plus half of 6 is 48, half the picture. A new width
    // needs a new radius to keep touching the edge.
    zone.Ring({48, 48}, 45, 6, Solid(0xFFFFFF));
    atlas.Add(kZoneRing, zone.Done(), kUiPpu);
  }
  atlas.Add(kHudCoin, CoinPicture(48), kUiPpu);
  atlas.Add(kTipCoin, CoinPicture(64), kUiPpu);
  atlas.Add(kCoinBig, CoinPicture(128), kUiPpu);
  atlas.Add(kTipKill, Swords(), kUiPpu);
  atlas.Add(kTipTop, Crown(), kUiPpu);
  atlas.Add(kTipBeKill, Skull(), kUiPpu);
  atlas.Add(kCheck, Check(), kUiPpu);
  atlas.Add(kRays, Rays(), kUiPpu);

  // Panel borders exceed their corner radius: 32 for 24, 20 for 16 and 16 for 14. The smallest
  // picture, 48 wide, still keeps 48 - 2 * 16 = 16 units to stretch.
  AddSliced(atlas, kPanel, Panel(96, 24, 0x23305A, 0x141B36, 0x4A6CC0, 0.96f), 32);
  AddSliced(atlas, kPanelLight, Panel(64, 16, 0x34457A, 0x26335E, 0x5C7CD0, 0.92f), 20);
  // The bottom slice has to hold the face's 28 corner and the 8 of lip below it, which is exactly
  // 36.
  AddSliced(atlas, kButton, Button(0x7DEB6E, 0x2FA84F, 0x1C6E34), 36);
  AddSliced(atlas, kButtonBlue, Button(0x6EC6FF, 0x2C6FE0, 0x1A3F8C), 36);
  AddSliced(atlas, kButtonOrange, Button(0xFFD060, 0xF08A1E, 0xA8520C), 36);
  AddSliced(atlas, kTabOn, Panel(64, 16, 0x49B6FF, 0x2A74E0, 0xBFE6FF, 1), 20);
  AddSliced(atlas, kTabOff, Panel(64, 16, 0x1C2646, 0x141B36, 0x34497E, 0.9f), 20);
  AddSliced(atlas, kRowBg, Panel(48, 14, 0x000000, 0x000000, 0x3A4A70, 0.35f), 16);
  AddSliced(atlas, kRowSelf, Panel(48, 14, 0x2E7D32, 0x1B5E20, 0x7CFF8A, 0.6f), 16);
  {
    Sketch bar(32, 32, 2);
    bar.RoundRect({0, 4, 32, 24}, 12, Paint::Linear({0, 4}, {0, 28}, Hex(0xFFE066), Hex(0xFF9A1E)));
    bar.RoundRect({4, 7, 24, 7}, 4, Solid(0xFFFFFF, 0.45f));
    // The round ends are 12 wide, so this border leaves 32 - 24 = 8 columns in the middle to
    // stretch sideways.
    AddSliced(atlas, kBar, bar.Done(), 12);
  }
  {
    Sketch base(192, 192, 2);
    base.Circle({96, 96}, 94, Solid(0x000000, 0.28f));
    base.Ring({96, 96}, 91, 4, Solid(0xFFFFFF, 0.45f));
    base.Ring({96, 96}, 56, 2, Solid(0xFFFFFF, 0.15f));
    // Four arrowheads point outward a quarter turn apart, between the inner ring at 56 and the
    // outer at 91. For i = 0 the tip is at (176, 96) and the base corners are at (164, 105) and
    // (164, 87).
    for (int i = 0; i < 4; ++i) {
      float a = float(i) * 90.f * engine::kDeg2Rad;
      Vec2 d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
      Vec2 tip = Vec2(96, 96) + d * 80, back = Vec2(96, 96) + d * 68;
      base.Polygon({tip, back + n * 9, back - n * 9}, Solid(0xFFFFFF, 0.4f));
    }
    atlas.Add(kJoyBase, base.Done(), kUiPpu);
    Sketch knob(96, 96, 2);
    // The glow goes under the knob and reaches 48 against the knob's 34, so a soft halo of 14
    // units remains around it.
    knob.Glow({48, 48}, 48, Color::White().WithAlpha(0.35f));
    knob.Circle({48, 48}, 34, Paint::Radial({40, 38}, 44, Hex(0xFFFFFF, 0.95f), Hex(0xB0BEC5, 0.85f)));
    knob.Ring({48, 48}, 33, 3, Solid(0xFFFFFF));
    atlas.Add(kJoyKnob, knob.Done(), kUiPpu);
  }
}

}  // namespace art
