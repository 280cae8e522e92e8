/*
 * Draws the choice frame, the lit and dim rating stars and the pencil in code and adds them to the
 * atlas, both stars coming from one shape in different colours.
 */
#include "scene/art/SettingsArt.h"

#include "scene/art/ArtKit.h"

namespace settingsArt {
using namespace art;

namespace {
constexpr float kUiPpu = 100;

Image Star(uint32_t inner, uint32_t outer, uint32_t rim, float alpha) {
  Sketch s(128, 128, 2);
  const std::vector<Vec2> pts = StarPoints({64, 66}, 60, 26, 5);
  s.Polygon(pts, Paint::Linear({64, 10}, {64, 120}, Hex(inner, alpha), Hex(outer, alpha)));
  // The fill closes itself, but the rim follows a point list, so the first point is repeated to
  // stroke the last edge.
  std::vector<Vec2> closed = pts;
  closed.push_back(pts.front());
  s.Polyline(closed, 5, Solid(rim, alpha));
  return s.Done();
}
}  // namespace

void AddSettingsArt(engine::Atlas& atlas) {
  {
    Sketch frame(64, 64, 2);
    frame.StrokeRoundRect({4, 4, 56, 56}, 14, 7, Solid(0x7CFF8A, 0.35f));
    frame.StrokeRoundRect({5, 5, 54, 54}, 13, 3.5f, Solid(0xB8FFC2));
    // The outer corner ends at 4 + 14 = 18, inside the 20 border, so stretching leaves it round.
    const float border[4] = {20, 20, 20, 20};
    atlas.Add(kChoiceFrame, frame.Done(), kUiPpu, {0.5f, 0.5f}, border);
  }
  atlas.Add(kStarLit, Star(0xFFF176, 0xFFA000, 0xFFE082, 1), kUiPpu);
  atlas.Add(kStarDim, Star(0x4A5A86, 0x2A3560, 0x6A7CB0, 1), kUiPpu);
  {
    Sketch pen(64, 64, 2);
    pen.Line({16, 48}, {46, 18}, 10, Solid(0xFFC857));
    pen.Line({46, 18}, {52, 12}, 10, Solid(0xFF8A80));
    pen.Polygon({{11, 53}, {13, 43}, {21, 51}}, Solid(0xF5E6C8));
    atlas.Add(kPencil, pen.Done(), kUiPpu);
  }
}

}  // namespace settingsArt
