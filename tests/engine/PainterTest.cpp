// Drawing primitives: shapes cover the area they should with soft edges, even-odd polygons
// leave holes, gradients and glows fall off as described, shadows land under the picture,
// noise tiles, resampling keeps colours, and the emoji raster fails softly.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "engine/assets/EmojiRaster.h"
#include "engine/assets/Painter.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

uint8_t A(const Image& img, int x, int y) { return img.px(x, y)[3]; }

/// Total coverage in pixels (sum of alpha / 255).
double Area(const Image& img) {
  double sum = 0;
  for (size_t i = 3; i < img.rgba.size(); i += 4) sum += img.rgba[i] / 255.0;
  return sum;
}

int PartialPixels(const Image& img) {
  int n = 0;
  for (size_t i = 3; i < img.rgba.size(); i += 4) n += img.rgba[i] > 0 && img.rgba[i] < 255;
  return n;
}

const Paint kWhite = Paint::Solid(Color::White());

struct AreaCase {
  const char* name;
  std::function<void(Painter&)> draw;
  double expected;  ///< analytic area in px
};

}  // namespace

TEST(PainterTest, ShapesCoverTheirAnalyticAreaWithSoftEdges) {
  const float r3 = std::sqrt(3.f);
  const AreaCase cases[] = {
      {"circle",
       [](Painter& p) {
         p.FillCircle({64, 64}, 30, kWhite);
       },
       kPi * 900},
      {"ring",
       [](Painter& p) {
         p.Ring({64, 64}, 30, 6, kWhite);
       },
       kPi * (33 * 33 - 27 * 27)},
      {"ellipse",
       [](Painter& p) {
         p.FillEllipse({64, 64}, {40, 20}, 30, kWhite);
       },
       kPi * 40 * 20},
      {"round rect",
       [](Painter& p) {
         p.FillRoundRect({20.3f, 30.6f, 80, 50}, 12, kWhite);
       },
       80 * 50 - (4 - kPi) * 144},
      {"capsule",
       [](Painter& p) {
         p.Line({30, 40}, {90, 90}, 10, kWhite);
       },
       std::sqrt(60.0 * 60 + 50 * 50) * 10 + kPi * 25},
      {"hexagon",
       [](Painter& p) {
         p.FillHexagon({64, 64}, 40, 15, kWhite);
       },
       1.5 * r3 * 1600},
      {"triangle",
       [](Painter& p) {
         const Vec2 t[] = {{10.2f, 10.7f}, {110.5f, 30.1f}, {40.9f, 120.3f}};
         p.FillPolygon(t, kWhite);
       },
       0.5 * std::fabs((110.5 - 10.2) * (120.3 - 10.7) - (40.9 - 10.2) * (30.1 - 10.7))},
  };
  for (const AreaCase& c : cases) {
    SCOPED_TRACE(c.name);
    Image img = Image::Make(128, 128);
    Painter p(img);
    c.draw(p);
    EXPECT_NEAR(Area(img), c.expected, c.expected * 0.012);
    EXPECT_GT(PartialPixels(img), 20) << "edges should be anti-aliased";
    EXPECT_EQ(A(img, 0, 0), 0);
    EXPECT_EQ(A(img, 127, 127), 0);
  }
}

TEST(PainterTest, CircleIsOpaqueInsideAndClearOutside) {
  Image img = Image::Make(64, 64);
  Painter(img).FillCircle({32, 32}, 20.5f, Paint::Solid(Color::Hex(0x3366FF)));
  EXPECT_EQ(A(img, 32, 32), 255);
  EXPECT_EQ(img.px(32, 32)[2], 255);
  EXPECT_EQ(A(img, 32, 10), 0);  // its centre lies 1 px outside
  // The pixel whose centre lies on the edge is half covered.
  EXPECT_NEAR(A(img, 52, 32), 128, 2);
}

TEST(PainterTest, StrokesLeaveTheInsideEmpty) {
  Image rect = Image::Make(100, 100);
  Painter(rect).StrokeRoundRect({10, 10, 80, 80}, 16, 4, kWhite);
  EXPECT_EQ(A(rect, 50, 50), 0);
  EXPECT_EQ(A(rect, 50, 11), 255);  // within the stroke along the top edge
  EXPECT_EQ(A(rect, 50, 8), 0);     // the stroke stays inside the rectangle
  EXPECT_EQ(A(rect, 11, 11), 0);    // the corner is rounded away

  Image hex = Image::Make(100, 100);
  Painter(hex).StrokeHexagon({50, 50}, 40, 0, 4, kWhite);
  EXPECT_EQ(A(hex, 50, 50), 0);
  EXPECT_EQ(A(hex, 88, 50), 255);  // just inside the corner on +x
}

TEST(PainterTest, PolygonUsesTheEvenOddRule) {
  Image img = Image::Make(100, 100);
  // A square with a second square inside, both clockwise: the overlap is a hole.
  const Vec2 pts[] = {{10, 10}, {90, 10}, {90, 90}, {10, 90}, {10, 10},
                      {30, 30}, {70, 30}, {70, 70}, {30, 70}, {30, 30}};
  Painter(img).FillPolygon(pts, kWhite);
  EXPECT_EQ(A(img, 50, 50), 0);
  EXPECT_EQ(A(img, 20, 50), 255);
  EXPECT_NEAR(Area(img), 80 * 80 - 40 * 40, 2);

  // A five-pointed star drawn as one self-crossing line leaves its centre empty.
  Image star = Image::Make(100, 100);
  std::vector<Vec2> pentagram;
  for (int i = 0; i < 5; ++i) {
    float a = (-90.f + 144.f * float(i)) * kDeg2Rad;
    pentagram.push_back(Vec2(50, 50) + Vec2(std::cos(a), std::sin(a)) * 45);
  }
  Painter(star).FillPolygon(pentagram, kWhite);
  EXPECT_EQ(A(star, 50, 50), 0);
  EXPECT_EQ(A(star, 50, 10), 255);  // inside the top point
}

TEST(PainterTest, ArcCoversOnlyItsAngles) {
  Image img = Image::Make(100, 100);
  Painter(img).Arc({50, 50}, 30, 6, 0, 180, kWhite);  // through +y: the lower half
  EXPECT_EQ(A(img, 50, 80), 255);
  EXPECT_EQ(A(img, 50, 20), 0);
  EXPECT_EQ(A(img, 79, 52), 255);  // near the round end at 0 degrees
}

TEST(PainterTest, PolylineJoinsAreNotBlendedTwice) {
  Image img = Image::Make(100, 100);
  const Vec2 pts[] = {{10, 50}, {50, 50}, {50, 10}};
  Painter(img).Polyline(pts, 8, Paint::Solid(Color::White().WithAlpha(0.5f)));
  // At the corner both segments cover the pixel, yet it has the single-layer alpha.
  EXPECT_NEAR(A(img, 50, 50), 128, 1);
  EXPECT_NEAR(A(img, 30, 50), 128, 1);
}

TEST(PainterTest, GradientsRunBetweenTheirEndsAndClamp) {
  Paint lin = Paint::Linear({0, 0}, {10, 0}, Color::Black(), Color::White());
  EXPECT_FLOAT_EQ(lin.At({5, 3}).r, 0.5f);
  EXPECT_FLOAT_EQ(lin.At({-4, 0}).r, 0.f);
  EXPECT_FLOAT_EQ(lin.At({30, 0}).r, 1.f);
  Paint rad = Paint::Radial({10, 10}, 20, Color::White(), Color::Black());
  EXPECT_FLOAT_EQ(rad.At({10, 10}).g, 1.f);
  EXPECT_FLOAT_EQ(rad.At({20, 10}).g, 0.5f);
  EXPECT_FLOAT_EQ(rad.At({100, 10}).g, 0.f);
}

TEST(PainterTest, GlowFallsOffToNothingAtItsRadius) {
  Image img = Image::Make(64, 64);
  Painter(img).Glow({32, 32}, 24, Color::White());
  EXPECT_GE(A(img, 32, 32), 250);
  int last = 256;
  for (int x = 32; x < 64; ++x) {
    EXPECT_LE(A(img, x, 32), last) << "x " << x;
    last = A(img, x, 32);
  }
  EXPECT_EQ(A(img, 32 + 24, 32), 0);
  EXPECT_EQ(A(img, 0, 0), 0);
}

TEST(PainterTest, DropShadowGoesUnderThePictureAtItsOffset) {
  Image img = Image::Make(64, 64);
  Painter p(img);
  p.FillRoundRect({16, 16, 24, 24}, 0, Paint::Solid(Color::Hex(0xFF0000)));
  p.DropShadow({8, 8}, 4, Color::Black());
  // The picture stays on top, unchanged.
  EXPECT_EQ(img.px(28, 28)[0], 255);
  EXPECT_EQ(A(img, 28, 28), 255);
  // Below and right of it lies a dark shadow; above and left nothing.
  EXPECT_GT(A(img, 44, 44), 100);
  EXPECT_LT(img.px(44, 44)[0], 30);
  EXPECT_EQ(A(img, 10, 10), 0);
}

TEST(PainterTest, ValueNoiseTilesAndRepeatsForASeed) {
  ValueNoise n(8, 42), same(8, 42), other(8, 43);
  bool differs = false;
  for (float y = 0; y < 8; y += 0.37f)
    for (float x = 0; x < 8; x += 0.41f) {
      float v = n.At(x, y);
      ASSERT_GE(v, 0.f);
      ASSERT_LE(v, 1.f);
      EXPECT_NEAR(v, n.At(x + 8, y), 1e-5f);
      EXPECT_NEAR(v, n.At(x, y - 8), 1e-5f);
      EXPECT_NEAR(n.Fractal(x, y, 3), n.Fractal(x + 8, y + 8, 3), 1e-5f);
      EXPECT_EQ(v, same.At(x, y));
      differs = differs || std::fabs(v - other.At(x, y)) > 1e-3f;
    }
  EXPECT_TRUE(differs);
}

TEST(PainterTest, ResampleAveragesWithoutDarkeningTransparentPixels) {
  // Opaque red beside fully transparent black: shrinking must not turn the red darker.
  Image src = Image::Make(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; x += 2) src.Blend(x, y, Color::Hex(0xFF0000));
  Image half = Painter::Resample(src, 2, 2);
  ASSERT_EQ(half.w, 2);
  EXPECT_EQ(half.px(0, 0)[0], 255);
  EXPECT_NEAR(half.px(0, 0)[3], 128, 1);
  // A solid picture stays solid at any size, also enlarged.
  Image solid = Image::Make(7, 5, Color::Hex(0x204080));
  Image big = Painter::Resample(solid, 19, 3);
  for (int y = 0; y < big.h; ++y)
    for (int x = 0; x < big.w; ++x) {
      EXPECT_EQ(big.px(x, y)[2], 0x80);
      EXPECT_EQ(big.px(x, y)[3], 255);
    }
}

TEST(PainterTest, MaskOverAndBounds) {
  Image layer = Image::Make(10, 10, Color::White());
  Image mask = Image::Make(10, 10);
  mask.Blend(3, 4, Color::White(), 0.5f);
  Painter::MaskAlpha(layer, mask);
  EXPECT_NEAR(A(layer, 3, 4), 128, 1);
  EXPECT_EQ(A(layer, 0, 0), 0);
  EXPECT_EQ(Painter::AlphaBounds(layer), (Rect{3, 4, 1, 1}));
  EXPECT_EQ(Painter::AlphaBounds(Image::Make(5, 5)), Rect{});

  Image dst = Image::Make(10, 10);
  Painter::Over(dst, Image::Make(2, 2, Color::Hex(0x00FF00)), 8, 9, 0.5f);  // clipped at the edge
  EXPECT_NEAR(A(dst, 8, 9), 128, 1);
  EXPECT_EQ(dst.px(9, 9)[1], 255);
  EXPECT_EQ(A(dst, 7, 9), 0);
}

TEST(EmojiRasterTest, MissingFontGivesEmptyPicturesAndSaysSo) {
  testing_support::LogCapture log;
  EmojiRaster emoji("/nonexistent/emoji.ttf");
  EXPECT_FALSE(emoji.ok());
  EXPECT_TRUE(emoji.Render("\U0001F34E", 64).empty());
  EXPECT_TRUE(log.Has(Log::Level::Error, {"/nonexistent/emoji.ttf"}));
}

TEST(EmojiRasterTest, RendersAColourGlyphAndRefusesMissingOnes) {
  if (!std::filesystem::exists(EmojiRaster::kDefaultFont)) GTEST_SKIP() << "no colour emoji font installed";
  EmojiRaster emoji;
  ASSERT_TRUE(emoji.ok());
  Image apple = emoji.Render("\U0001F34E", 64, 0.9f);
  ASSERT_EQ(apple.w, 64);
  ASSERT_EQ(apple.h, 64);
  EXPECT_EQ(A(apple, 0, 0), 0);
  EXPECT_GT(PartialPixels(apple), 20);
  // A red apple: its centre is opaque and clearly red.
  const uint8_t* c = apple.px(32, 36);
  EXPECT_EQ(c[3], 255);
  EXPECT_GT(c[0], c[1] + 60);
  // The presentation selector is accepted and changes nothing.
  EXPECT_EQ(emoji.Render("\U0001F34E\uFE0F", 64, 0.9f).rgba, apple.rgba);

  testing_support::LogCapture log;
  EXPECT_TRUE(emoji.Render("\uE000", 64).empty());                      // a private-use code point
  EXPECT_TRUE(emoji.Render("\U0001F344\u200D\U0001F7EB", 64).empty());  // needs shaping
  EXPECT_TRUE(emoji.Render("", 64).empty());
  EXPECT_EQ(log.lines().size(), 3u);
}
