// Snake pictures: segments and heads of the four skins (light grey so the segment colour
// tints them), the eyes, the mouths, the shield bubble and the white glow. Everything is
// drawn in a 128-unit design square; forward (heading 0) is the bottom of the picture.

#include <cmath>

#include "scene/art/ArtKit.h"
#include "scene/art/GameArt.h"

namespace art {

namespace {

constexpr int kSegPx = 128;
constexpr Vec2 kCentre{64, 64};
constexpr float kSegR = 60;

enum class Texture { Plain, Striped, Scaled, Glossy };

/// Draws `pattern` on its own layer, clips it to the segment's disc and lays it on `s`.
template <class F>
void ClippedLayer(Sketch& s, float radius, F&& pattern) {
  Sketch layer(kSegPx, 128, 2), mask(kSegPx, 128, 2);
  pattern(layer);
  mask.Circle(kCentre, radius, Solid(0xFFFFFF));
  engine::Painter::MaskAlpha(layer.canvas(), mask.canvas());
  engine::Painter::Over(s.canvas(), layer.canvas(), 0, 0);
}

Image Segment(Texture tex, bool head) {
  Sketch s(kSegPx, 128, 2);
  // A thin dark rim keeps overlapping segments apart; the body is a soft lit sphere.
  s.Circle(kCentre, kSegR, Solid(0x202020, 0.55f));
  Color lit = tex == Texture::Glossy ? Hex(0xFFFFFF) : Hex(0xF4F4F4);
  Color rim = tex == Texture::Glossy ? Hex(0x8A8A8A) : Hex(0x9E9E9E);
  s.Circle(kCentre, kSegR - 2.5f, Paint::Radial({52, 46}, 76, lit, rim));
  switch (tex) {
    case Texture::Plain:
      break;
    case Texture::Striped:
      // Bands across the body: with the segments' spacing they read as rings along it.
      ClippedLayer(s, kSegR - 2.5f, [](Sketch& l) {
        l.RoundRect({0, 50, 128, 28}, 0, Solid(0x505050, 0.42f));
        l.RoundRect({0, 50, 128, 3}, 0, Solid(0xFFFFFF, 0.25f));
      });
      break;
    case Texture::Scaled:
      ClippedLayer(s, kSegR - 2.5f, [](Sketch& l) {
        for (int row = 0; row < 6; ++row)
          for (int col = -1; col < 6; ++col) {
            Vec2 c{float(col) * 26 + (row % 2 ? 13.f : 0.f), float(row) * 22 + 6};
            l.Arc(c, 14, 3, 10, 170, Solid(0x404040, 0.35f));
            l.Arc(c + Vec2(0, -2), 11, 2, 200, 340, Solid(0xFFFFFF, 0.25f));
          }
      });
      break;
    case Texture::Glossy:
      s.Ring(kCentre, kSegR - 9, 6, Solid(0xFFFFFF, 0.18f));
      s.Ellipse({82, 90}, {16, 8}, -40, Solid(0xFFFFFF, 0.28f));
      break;
  }
  // Every skin gets the same key light; the glossy one a sharper, brighter one.
  float gloss = tex == Texture::Glossy ? 0.85f : 0.45f;
  s.Ellipse({46, 40}, {18, 11}, -35, Solid(0xFFFFFF, gloss));
  if (head) {
    // A lighter snout toward the front (bottom) where the mouth sits.
    s.Ellipse({64, 98}, {30, 16}, 0, Solid(0xFFFFFF, 0.18f));
  }
  return s.Done();
}

/// The back half of a segment (the top of its picture): the segment before covers the
/// front, so the markings sit where the body shows.
constexpr Vec2 kBack{64, 50};

/// The player's markings, on the plain segment. They are much bolder than the AI skins'
/// textures and mix dark marks with light ones, so a marking shows on the palest and the
/// darkest body colour alike and two snakes of one colour read apart by their shapes.
Image Marked(int pattern) {
  Image base = Segment(Texture::Plain, false);
  Sketch s(kSegPx, 128, 2);
  switch (pattern) {
    case 1:  // stripes: one broad dark band across each segment's back, lit along its front edge
      ClippedLayer(s, kSegR - 2.5f, [](Sketch& l) {
        l.RoundRect({0, 16, 128, 34}, 0, Solid(0x1A1A1A, 0.62f));
        l.RoundRect({0, 50, 128, 6}, 0, Solid(0xFFFFFF, 0.55f));
      });
      break;
    case 2:  // dots: dark spots in light rims, five round one
      for (int i = 0; i < 5; ++i) {
        const float a = (float(i) * 72.f + 18.f) * engine::kDeg2Rad;
        const Vec2 c = kBack + Vec2(std::cos(a), std::sin(a)) * 30.f;
        s.Ring(c, 14.5f, 3.5f, Solid(0xFFFFFF, 0.6f));
        s.Circle(c, 12, Solid(0x1A1A1A, 0.66f));
      }
      s.Ring(kBack, 13.5f, 3.5f, Solid(0xFFFFFF, 0.6f));
      s.Circle(kBack, 11, Solid(0x1A1A1A, 0.66f));
      break;
    default:  // scales: rows of overlapping arcs, dark edges over light ones
      ClippedLayer(s, kSegR - 2.5f, [](Sketch& l) {
        for (int row = 0; row < 5; ++row)
          for (int col = -1; col < 5; ++col) {
            Vec2 c{float(col) * 32 + (row % 2 ? 16.f : 0.f) + 8, float(row) * 26 + 10};
            l.Arc(c, 17, 6, 10, 170, Solid(0x1A1A1A, 0.6f));
            l.Arc(c + Vec2(0, -4), 12, 3, 20, 160, Solid(0xFFFFFF, 0.45f));
          }
      });
      break;
  }
  engine::Painter::Over(base, s.Done(), 0, 0);
  return base;
}

/// Both eyes of a pair, mirrored about the head's centre line.
template <class F>
void Pair(F&& eye) {
  eye(Vec2{42, 70}, -1.f);
  eye(Vec2{86, 70}, 1.f);
}

constexpr uint32_t kInk = 0x14101C;

void HalfDiscTop(Sketch& s, Vec2 c, float r, const Paint& p) {
  std::vector<Vec2> pts;
  for (int i = 0; i <= 18; ++i) {
    float a = (180.f + float(i) * 10.f) * engine::kDeg2Rad;
    pts.push_back(c + Vec2(std::cos(a), std::sin(a)) * r);
  }
  s.Polygon(pts, p);
}

void HalfDiscBottom(Sketch& s, Vec2 c, float r, const Paint& p) {
  std::vector<Vec2> pts;
  for (int i = 0; i <= 18; ++i) {
    float a = float(i) * 10.f * engine::kDeg2Rad;
    pts.push_back(c + Vec2(std::cos(a), std::sin(a)) * r);
  }
  s.Polygon(pts, p);
}

void WhiteEye(Sketch& s, Vec2 c, float r) {
  s.Circle(c, r + 2.5f, Solid(kInk));
  s.Circle(c, r, Paint::Radial(c - Vec2(3, 4), r * 1.4f, Hex(0xFFFFFF), Hex(0xDCE3EA)));
}

Image Eye(int index) {
  Sketch s(kSegPx, 128, 2);
  switch (index) {
    case 0:  // classic, looking ahead
      Pair([&](Vec2 c, float) {
        WhiteEye(s, c, 14);
        s.Circle(c + Vec2(0, 4), 8, Solid(kInk));
        s.Circle(c + Vec2(-3, 1), 3, Solid(0xFFFFFF));
      });
      break;
    case 1:  // big cute
      Pair([&](Vec2 c, float) {
        WhiteEye(s, c, 17);
        s.Circle(c + Vec2(0, 3), 12, Paint::Radial(c, 14, Hex(0x4A2C1A), Hex(0x120A06)));
        s.Circle(c + Vec2(-4, -2), 4.5f, Solid(0xFFFFFF));
        s.Circle(c + Vec2(4, 7), 2, Solid(0xFFFFFF));
      });
      break;
    case 2:  // angry
      Pair([&](Vec2 c, float side) {
        WhiteEye(s, c, 13);
        s.Circle(c + Vec2(-side * 2, 4), 7, Solid(kInk));
        s.Line(c + Vec2(side * 18, -22), c + Vec2(-side * 12, -10), 7, Solid(kInk));
      });
      break;
    case 3:  // sleepy
      Pair([&](Vec2 c, float) {
        WhiteEye(s, c, 14);
        s.Circle(c + Vec2(0, 6), 7, Solid(kInk));
        HalfDiscTop(s, c + Vec2(0, 1), 15.5f, Solid(0xB8BEC8));
        s.Line(c + Vec2(-15, 1), c + Vec2(15, 1), 4, Solid(kInk));
      });
      break;
    case 4:  // sparkly dark eyes
      Pair([&](Vec2 c, float) {
        s.Circle(c, 16, Solid(kInk));
        s.Circle(c, 14, Paint::Radial(c + Vec2(0, 6), 16, Hex(0x3949AB), Hex(0x0D1030)));
        s.Circle(c + Vec2(-5, -5), 5, Solid(0xFFFFFF));
        s.Circle(c + Vec2(5, 5), 2.5f, Solid(0xFFFFFF));
      });
      break;
    case 5:  // cat
      Pair([&](Vec2 c, float) {
        s.Circle(c, 16, Solid(kInk));
        s.Circle(c, 13.5f, Paint::Radial(c, 14, Hex(0xF4FF81), Hex(0x9CCC65)));
        s.Ellipse(c, {3.2f, 11}, 0, Solid(kInk));
        s.Circle(c + Vec2(-5, -5), 2.5f, Solid(0xFFFFFF));
      });
      break;
    case 6:  // cyclops
      WhiteEye(s, {64, 70}, 22);
      s.Circle({64, 74}, 13, Paint::Radial({64, 74}, 13, Hex(0x4FC3F7), Hex(0x01579B)));
      s.Circle({64, 75}, 6, Solid(kInk));
      s.Circle({59, 69}, 4, Solid(0xFFFFFF));
      break;
    case 7:  // happy, closed
      Pair([&](Vec2 c, float) {
        s.Arc(c + Vec2(0, 8), 11, 11, 195, 345, Solid(0xFFFFFF));  // a light rim: it reads on dark bodies
        s.Arc(c + Vec2(0, 8), 11, 5.5f, 200, 340, Solid(kInk));
      });
      break;
    case 8:  // hearts
      Pair([&](Vec2 c, float) {
        Heart(s, c, 34, Solid(kInk));
        Heart(s, c + Vec2(0, -0.5f), 28, Paint::Radial(c - Vec2(5, 6), 18, Hex(0xFF8FA8), Hex(0xE0164A)));
        s.Circle(c + Vec2(-6, -5), 4.5f, Solid(0xFFFFFF));
      });
      break;
    case 9:  // stars
      Pair([&](Vec2 c, float) {
        s.Polygon(StarPoints(c, 19, 9, 5), Solid(kInk));
        s.Polygon(StarPoints(c, 15, 7, 5), Paint::Radial(c, 15, Hex(0xFFF59D), Hex(0xFFB300)));
      });
      break;
    case 10:  // sunglasses
      s.Line({40, 64}, {88, 64}, 4, Solid(kInk));
      Pair([&](Vec2 c, float) {
        s.RoundRect({c.x - 18, c.y - 11, 36, 24}, 9, Solid(kInk));
        s.RoundRect({c.x - 15, c.y - 8, 30, 18}, 7,
                    Paint::Linear(c - Vec2(0, 8), c + Vec2(0, 10), Hex(0x37474F), Hex(0x0A0A10)));
        s.Line(c + Vec2(-10, -2), c + Vec2(-1, -6), 4.5f, Solid(0xFFFFFF));
      });
      break;
    case 11:  // googly
      WhiteEye(s, {42, 70}, 16);
      s.Circle({37, 64}, 8, Solid(kInk));
      WhiteEye(s, {86, 70}, 16);
      s.Circle({92, 78}, 8, Solid(kInk));
      break;
    default:  // robot visor
      s.RoundRect({22, 56, 84, 28}, 13, Solid(kInk));
      s.RoundRect({25, 59, 78, 22}, 11, Solid(0x263238));
      Pair([&](Vec2 c, float) {
        s.Glow(c, 18, Hex(0x18FFFF, 0.8f));
        s.RoundRect({c.x - 11, c.y - 4, 22, 8}, 4, Solid(0xE0FFFF));
      });
      break;
  }
  return s.Done();
}

Image Mouth(int index) {
  Sketch s(kSegPx, 128, 2);
  Vec2 m{64, 100};
  switch (index) {
    case 0:  // smile
      s.Arc(m + Vec2(0, -14), 16, 5, 30, 150, Solid(kInk));
      break;
    case 1:  // open, forked tongue out
      s.Ellipse(m, {13, 7}, 0, Solid(kInk));
      s.Ellipse(m + Vec2(0, 1), {10, 4.5f}, 0, Solid(0x5A1420));
      s.Polyline({{64, 103}, {64, 113}, {56, 122}}, 6, Solid(0xFF4F6A));
      s.Polyline({{64, 113}, {72, 122}}, 6, Solid(0xFF4F6A));
      break;
    case 2:  // fangs
      s.Polygon({{52, 100}, {60, 100}, {56, 114}}, Solid(0xFFFFFF));
      s.Polygon({{68, 100}, {76, 100}, {72, 114}}, Solid(0xFFFFFF));
      s.Polyline({{50, 100}, {52, 100}, {56, 114}, {60, 100}, {68, 100}, {72, 114}, {76, 100}, {78, 100}},
                 2.5f, Solid(kInk));
      break;
    case 3:  // toothy grin
      HalfDiscBottom(s, m + Vec2(0, -4), 17, Solid(0x3A0F14));
      s.RoundRect({49, 96, 30, 6}, 2, Solid(0xFFFFFF));
      s.Ellipse({64, 108}, {8, 4}, 0, Solid(0xE57373));
      s.Arc(m + Vec2(0, -4), 17, 3, 0, 180, Solid(kInk));
      s.Line({47, 96}, {81, 96}, 3, Solid(kInk));
      break;
    case 4:  // surprised
      s.Ellipse(m + Vec2(0, 2), {7, 9}, 0, Solid(kInk));
      s.Ellipse(m + Vec2(0, 4), {4, 5}, 0, Solid(0x7A1F2A));
      break;
    case 5:  // cat ":3"
      s.Arc({57, 96}, 7, 4, 20, 170, Solid(kInk));
      s.Arc({71, 96}, 7, 4, 10, 160, Solid(kInk));
      break;
    default:  // tongue out
      s.Ellipse({64, 106}, {8, 10}, 0, Paint::Radial({62, 104}, 10, Hex(0xFF8A9E), Hex(0xE0405A)));
      s.Line({64, 100}, {64, 110}, 2, Solid(0xB0283E));
      s.Arc(m + Vec2(0, -14), 16, 5, 30, 150, Solid(kInk));
      break;
  }
  return s.Done();
}

void AddShieldAndGlow(engine::Atlas& atlas) {
  Sketch shield(256, 128, 1);
  shield.Circle(kCentre, 62, Paint::Radial(kCentre, 62, Hex(0x80D8FF, 0.04f), Hex(0x80D8FF, 0.42f)));
  shield.Ring(kCentre, 60.5f, 3, Solid(0xE1F5FE, 0.85f));
  shield.Arc(kCentre, 52, 6, 195, 255, Solid(0xFFFFFF, 0.7f));
  shield.Arc(kCentre, 52, 3, 20, 45, Solid(0xFFFFFF, 0.4f));
  atlas.Add(kShield, shield.Done(), kSegmentPpu);

  Sketch rim(kSegPx, 128, 2);
  rim.Circle(kCentre, kSegR, Solid(0xFFFFFF));
  atlas.Add(kSnakeRim, rim.Done(), kSegmentPpu);

  Image glow = Image::Make(kSegPx, kSegPx);
  engine::Painter(glow).Glow(kCentre, 64, Color::White());
  atlas.Add(kGlow, std::move(glow), kSegmentPpu);
}

}  // namespace

void AddSnakeArt(engine::Atlas& atlas) {
  constexpr Texture kTextures[] = {Texture::Plain, Texture::Striped, Texture::Scaled, Texture::Glossy};
  for (int i = 0; i < 4; ++i) {
    std::string node = kSkinNodes[i];
    atlas.Add(SkinSpriteName(node), Segment(kTextures[i], false), kSegmentPpu);
    atlas.Add(SkinSpriteName(node + "Head"), Segment(kTextures[i], true), kSegmentPpu);
  }
  for (int p = 1; p < kMarkCount; ++p) atlas.Add(MarkSpriteName(p), Marked(p), kSegmentPpu);
  for (int i = 0; i < kEyeCount; ++i) AddCentred(atlas, EyeSpriteName(i), Eye(i), kSegmentPpu);
  for (int i = 0; i < kMouthCount; ++i) AddCentred(atlas, MouthSpriteName(i), Mouth(i), kSegmentPpu);
  AddShieldAndGlow(atlas);
}

}  // namespace art
