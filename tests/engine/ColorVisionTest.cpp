// The colour vision model: greys are seen as they are, and each dichromacy confuses the
// colours it is known to confuse while normal vision keeps them apart; a picture is
// simulated pixel by pixel as its colours are.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/ColorVision.h"
#include "engine/assets/Image.h"

using namespace engine;

namespace {

constexpr ColorVision kAll[] = {ColorVision::Normal, ColorVision::Protanopia, ColorVision::Deuteranopia,
                                ColorVision::Tritanopia};

/// The hue angle of an sRGB colour, in degrees.
float Hue(Color c) {
  const float x = c.r - 0.5f * (c.g + c.b), y = std::sqrt(3.f) / 2 * (c.g - c.b);
  return std::atan2(y, x) * 180 / 3.14159265f;
}

float HueGap(Color a, Color b) {
  const float d = std::fabs(Hue(a) - Hue(b));
  return d > 180 ? 360 - d : d;
}

TEST(ColorVision, GreysLookTheSameToEveryone) {
  for (ColorVision v : kAll)
    for (float g : {0.f, 0.2f, 0.5f, 0.8f, 1.f}) {
      const Color seen = SimulateVision({g, g, g, 0.4f}, v);
      EXPECT_NEAR(seen.r, g, 2e-3) << VisionName(v) << " " << g;
      EXPECT_NEAR(seen.g, g, 2e-3) << VisionName(v) << " " << g;
      EXPECT_NEAR(seen.b, g, 2e-3) << VisionName(v) << " " << g;
      EXPECT_EQ(seen.a, 0.4f) << "alpha is kept";
    }
}

TEST(ColorVision, EachDichromacyConfusesItsOwnPairs) {
  const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
  struct Case {
    ColorVision vision;
    Color a, b;
    bool confused;  ///< within 30 degrees of hue once simulated
  } cases[] = {
      {ColorVision::Normal, red, green, false},      {ColorVision::Normal, blue, green, false},
      {ColorVision::Protanopia, red, green, true},   {ColorVision::Deuteranopia, red, green, true},
      {ColorVision::Tritanopia, red, green, false},  {ColorVision::Tritanopia, blue, green, true},
      {ColorVision::Protanopia, blue, green, false}, {ColorVision::Deuteranopia, blue, green, false},
  };
  for (const Case& c : cases) {
    const float gap = HueGap(SimulateVision(c.a, c.vision), SimulateVision(c.b, c.vision));
    EXPECT_EQ(gap < 30, c.confused) << VisionName(c.vision) << ": hue gap " << gap;
  }
  // Protanopes see red darker than others do.
  EXPECT_LT(Lightness(SimulateVision(red, ColorVision::Protanopia)),
            Lightness(SimulateVision(red, ColorVision::Deuteranopia)) - 5);
}

TEST(ColorVision, APictureIsSeenPixelByPixel) {
  Image img = Image::Make(3, 1);
  const Color colors[] = {Color::Hex(0xFF4F6D), Color::Hex(0x7BE495), Color::Hex(0x3DA5FF)};
  for (int x = 0; x < 3; ++x) img.Blend(x, 0, colors[x]);
  for (ColorVision v : kAll) {
    Image seen = img;
    SimulateVision(seen, v);
    for (int x = 0; x < 3; ++x) {
      const Color want = SimulateVision(colors[x], v);
      EXPECT_NEAR(seen.px(x, 0)[0], want.r * 255, 1.01) << VisionName(v);
      EXPECT_NEAR(seen.px(x, 0)[1], want.g * 255, 1.01) << VisionName(v);
      EXPECT_NEAR(seen.px(x, 0)[2], want.b * 255, 1.01) << VisionName(v);
      EXPECT_EQ(seen.px(x, 0)[3], 255);
    }
  }
}

TEST(ColorVision, LightnessRunsFromBlackToWhite) {
  EXPECT_NEAR(Lightness(Color::Black()), 0, 1e-3);
  EXPECT_NEAR(Lightness(Color::White()), 100, 1e-2);
  EXPECT_NEAR(Lightness({0.5f, 0.5f, 0.5f, 1}), 53.39f, 0.05f);  // sRGB mid grey
  EXPECT_GT(Lightness({0, 1, 0, 1}), Lightness({1, 0, 0, 1}));
  EXPECT_GT(Lightness({1, 0, 0, 1}), Lightness({0, 0, 1, 1}));
}

}  // namespace
