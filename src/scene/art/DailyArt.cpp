// The daily dialogs' pictures: the task rows and the lucky wheel with its pointer.

#include "scene/art/DailyArt.h"

#include <cmath>
#include <vector>

#include "scene/art/ArtKit.h"

namespace art {

namespace {

/// Slice colours round the wheel, neighbours far apart.
constexpr uint32_t kSliceColors[dailyArt::kWheelSlices] = {0xFF4D6D, 0xFFB627, 0x2EC27E, 0x3D8BFF,
                                                           0xA45CFF, 0xFF7A2F, 0x22C7C7, 0xEF4FB5};

/// The point at `deg` degrees clockwise from straight up, `r` from `c` (picture y grows down).
Vec2 Around(Vec2 c, float r, float deg) {
  const float a = deg * engine::kDeg2Rad;
  return c + Vec2{std::sin(a), -std::cos(a)} * r;
}

Image Wheel() {
  constexpr float d = 448, r = d / 2;
  const Vec2 c{r, r};
  Sketch s(448, d, 2);
  s.Circle(c, r - 1, Paint::Radial(c, r, Hex(0xFFE082), Hex(0xB9770E)));
  s.Ring(c, r - 12, 4, Solid(0x7A4A00, 0.7f));
  constexpr float inner = r - 26;
  constexpr float half = 180.f / dailyArt::kWheelSlices;
  for (int i = 0; i < dailyArt::kWheelSlices; ++i) {
    const float mid = float(i) * 2 * half;
    std::vector<Vec2> wedge{c};
    for (float a = mid - half; a <= mid + half + 0.01f; a += 1.5f) wedge.push_back(Around(c, inner, a));
    const Color col = Hex(kSliceColors[i]);
    s.Polygon(wedge, Paint::Radial(c, inner, Color::Lerp(col, Color::White(), 0.45f), col));
  }
  for (int i = 0; i < dailyArt::kWheelSlices; ++i)
    s.Line(c, Around(c, inner, (float(i) + 0.5f) * 2 * half), 4, Solid(0xFFFFFF, 0.85f));
  // Lights on the rim: one on each divider and one over each slice's middle.
  for (int i = 0; i < 2 * dailyArt::kWheelSlices; ++i) {
    const Vec2 p = Around(c, r - 13, float(i) * half);
    s.Glow(p, 11, Hex(0xFFF8E1, 0.9f));
    s.Circle(p, 5, Solid(i % 2 ? 0xFFFFFF : 0xFFF176));
  }
  s.Circle(c, 40, Paint::Radial(c - Vec2{8, 8}, 48, Hex(0xFFF3C4), Hex(0xD4920F)));
  s.Ring(c, 40, 4, Solid(0x7A4A00, 0.8f));
  s.Circle(c, 16, Solid(0xFF4D6D));
  return s.Done();
}

Image Pointer() {
  Sketch s(96, 96, 2);
  const std::vector<Vec2> shape{{48, 94}, {18, 44}, {22, 24}, {34, 10},
                                {48, 6},  {62, 10}, {74, 24}, {78, 44}};
  s.Polygon(shape, Paint::Linear({0, 6}, {0, 94}, Hex(0xFFF3C4), Hex(0xE09B12)));
  s.Shadow({0, 3}, 5, Hex(0x000000, 0.55f));
  s.Polyline({{48, 94}, {18, 44}, {22, 24}, {34, 10}, {48, 6}, {62, 10}, {74, 24}, {78, 44}, {48, 94}}, 3,
             Solid(0x7A4A00, 0.9f));
  s.Circle({48, 36}, 14, Paint::Radial({44, 32}, 16, Hex(0xFF9AAE), Hex(0xD81B46)));
  return s.Done();
}

}  // namespace

void AddDailyArt(engine::Atlas& atlas) {
  AddSliced(atlas, dailyArt::kTaskRowOpen, Panel(48, 14, 0xFFF4D8, 0xFFDC9A, 0xE39A3B, 1), 16);
  AddSliced(atlas, dailyArt::kTaskRowClose, Panel(48, 14, 0xEEF5F7, 0xCCDEE4, 0x8FB0BB, 1), 16);
  atlas.Add(dailyArt::kWheel, Wheel(), kUiPpu);
  atlas.Add(dailyArt::kWheelPointer, Pointer(), kUiPpu);
}

}  // namespace art
