// Pre-match prop pictures: the shield and the score bonus beside the magnet bottle's icon,
// the padlock of a prop not unlocked yet, and the mark of a price the player cannot pay.

#include <cmath>

#include "scene/art/ArtKit.h"
#include "scene/art/GameArt.h"

namespace art {

namespace {

constexpr int kPropPx = 128;
constexpr float kPropPpu = 100;

/// A heater shield: blue field, silver rim, a gold star, the light from the upper left.
Image Shield() {
  Sketch s(kPropPx, 128, 2);
  auto outline = [](float inset) {
    std::vector<Vec2> pts;
    const float top = 14 + inset, side = 108 - inset, left = 20 + inset;
    pts.push_back({64, top - 4});
    pts.push_back({side, top + 8});
    // The sides curve down into the point at the bottom.
    for (int i = 0; i <= 12; ++i) {
      const float t = float(i) / 12.f;
      pts.push_back({side - (side - 64) * t * t, top + 8 + (118 - inset - top - 8) * std::sin(t * 1.5708f)});
    }
    for (int i = 12; i >= 0; --i) {
      const float t = float(i) / 12.f;
      pts.push_back({left + (64 - left) * t * t, top + 8 + (118 - inset - top - 8) * std::sin(t * 1.5708f)});
    }
    pts.push_back({left, top + 8});
    return pts;
  };
  s.Polygon(outline(0), Paint::Linear({20, 10}, {108, 118}, Hex(0xECEFF1), Hex(0x78909C)));
  s.Shadow({0, 3}, 6, Hex(0x000000, 0.6f));
  s.Polygon(outline(8), Paint::Linear({30, 20}, {100, 110}, Hex(0x64B5F6), Hex(0x0D47A1)));
  s.Polygon(StarPoints({64, 60}, 26, 11, 5), Paint::Linear({64, 34}, {64, 86}, Hex(0xFFF59D), Hex(0xFFB300)));
  s.Ellipse({44, 38}, {14, 7}, -30, Solid(0xFFFFFF, 0.45f));
  return s.Done();
}

/// "×10" in the gold of the score badges, with a dark outline so it reads on any card.
Image ScoreBonus() {
  Sketch s(kPropPx, 128, 2);
  auto stroke = [&s](const std::vector<Vec2>& pts, float w, uint32_t rgb) {
    s.Polyline(pts, w + 8, Solid(0x1A1030, 0.85f));
    s.Polyline(pts, w, Solid(rgb));
  };
  stroke({{12, 52}, {36, 80}}, 9, 0xFFFFFF);
  stroke({{36, 52}, {12, 80}}, 9, 0xFFFFFF);
  stroke({{50, 44}, {64, 32}, {64, 96}}, 13, 0xFFD54F);
  std::vector<Vec2> zero;
  for (int i = 0; i <= 36; ++i) {
    const float a = float(i) * 10.f * engine::kDeg2Rad;
    zero.push_back(Vec2(96, 64) + Vec2(std::cos(a) * 17, std::sin(a) * 30));
  }
  stroke(zero, 12, 0xFFD54F);
  return s.Done();
}

/// A gold padlock.
Image Padlock() {
  Sketch s(96, 96, 2);
  s.Arc({48, 40}, 20, 9, 180, 360, Solid(0x1A1030, 0.85f));
  s.Line({28, 40}, {28, 50}, 9, Solid(0x1A1030, 0.85f));
  s.Line({68, 40}, {68, 50}, 9, Solid(0x1A1030, 0.85f));
  s.Arc({48, 40}, 20, 6, 180, 360, Solid(0xCFD8DC));
  s.Line({28, 40}, {28, 50}, 6, Solid(0xCFD8DC));
  s.Line({68, 40}, {68, 50}, 6, Solid(0xCFD8DC));
  s.RoundRect({18, 46, 60, 42}, 9, Paint::Linear({0, 46}, {0, 88}, Hex(0xFFE082), Hex(0xF9A825)));
  s.Shadow({0, 2}, 4, Hex(0x000000, 0.6f));
  s.Circle({48, 62}, 6, Solid(0x6D4C41));
  s.Line({48, 64}, {48, 76}, 5, Solid(0x6D4C41));
  return s.Done();
}

/// A red disc with an exclamation mark: too few coins for this price.
Image CoinShort() {
  Sketch s(48, 48, 2);
  s.Circle({24, 24}, 22, Solid(0x7F0000, 0.7f));
  s.Circle({24, 24}, 19, Paint::Radial({18, 16}, 26, Hex(0xFF8A80), Hex(0xD50000)));
  s.Line({24, 12}, {24, 27}, 6, Solid(0xFFFFFF));
  s.Circle({24, 35}, 3.5f, Solid(0xFFFFFF));
  return s.Done();
}

}  // namespace

void AddPropArt(engine::Atlas& atlas) {
  atlas.Add(kPropShield, Shield(), kPropPpu);
  atlas.Add(kPropScore, ScoreBonus(), kPropPpu);
  atlas.Add(kLock, Padlock(), kPropPpu);
  atlas.Add(kCoinShort, CoinShort(), kPropPpu);
}

}  // namespace art
