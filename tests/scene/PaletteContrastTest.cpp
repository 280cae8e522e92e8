// The snake colour table as players with the two common red-green colour blindnesses see
// it: every colour converted with the simulation matrices of Machado, Oliveira and
// Fernandes (2009, severity 1: protanopia, deuteranopia; tritanopia as well), applied to
// linear sRGB, and compared in CIELAB. Two colours side by side or one above the other in
// the look editor's grid must differ in lightness (L*) by at least kMinLightness and
// overall (Delta E 1976) by at least kMinDistance in every view. The table of a common
// hue wheel fails it: neighbouring hues of one lightness, as red and green are to a
// deuteranope, collapse to one colour.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "match/SnakePalette.h"

namespace {

using Mat = std::array<std::array<double, 3>, 3>;
using Lab = std::array<double, 3>;

constexpr Mat kNormal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Mat kProtanopia{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Mat kDeuteranopia{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Mat kTritanopia{
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

constexpr double kMinLightness = 20;
constexpr double kMinDistance = 25;

double Linear(uint32_t channel) {
  const double c = double(channel) / 255;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

/// CIELAB (D65) of an sRGB colour as a viewer with `m` sees it.
Lab Seen(uint32_t rgb, const Mat& m) {
  const double in[3] = {Linear(rgb >> 16 & 255), Linear(rgb >> 8 & 255), Linear(rgb & 255)};
  double c[3];
  for (int i = 0; i < 3; ++i) {
    c[i] = m[size_t(i)][0] * in[0] + m[size_t(i)][1] * in[1] + m[size_t(i)][2] * in[2];
    c[i] = std::clamp(c[i], 0.0, 1.0);
  }
  const double x = (0.4124564 * c[0] + 0.3575761 * c[1] + 0.1804375 * c[2]) / 0.95047;
  const double y = 0.2126729 * c[0] + 0.7151522 * c[1] + 0.0721750 * c[2];
  const double z = (0.0193339 * c[0] + 0.1191920 * c[1] + 0.9503041 * c[2]) / 1.08883;
  auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Distance(const Lab& a, const Lab& b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                   (a[2] - b[2]) * (a[2] - b[2]));
}

struct Pair {
  size_t a, b;
};

/// The pairs of the editor's grid that touch: left-right and up-down.
std::vector<Pair> Neighbours(size_t count, size_t columns) {
  std::vector<Pair> out;
  for (size_t i = 0; i < count; ++i) {
    if ((i + 1) % columns != 0 && i + 1 < count) out.push_back({i, i + 1});
    if (i + columns < count) out.push_back({i, i + columns});
  }
  return out;
}

/// The neighbours in `palette` that fall short in any view, as "i-j view: dL, dE" lines.
std::vector<std::string> ShortPairs(std::span<const uint32_t> palette, size_t columns) {
  const struct {
    const char* name;
    const Mat& m;
  } views[] = {{"normal", kNormal},
               {"protanopia", kProtanopia},
               {"deuteranopia", kDeuteranopia},
               {"tritanopia", kTritanopia}};
  std::vector<std::string> out;
  for (const auto& v : views)
    for (Pair p : Neighbours(palette.size(), columns)) {
      const Lab a = Seen(palette[p.a], v.m), b = Seen(palette[p.b], v.m);
      const double dl = std::fabs(a[0] - b[0]), de = Distance(a, b);
      if (dl < kMinLightness || de < kMinDistance)
        out.push_back(std::to_string(p.a) + "-" + std::to_string(p.b) + " " + v.name + ": dL " +
                      std::to_string(dl) + ", dE " + std::to_string(de));
    }
  return out;
}

TEST(PaletteContrast, TheSimulationSeesRedAndGreenAsOneColourForADeuteranope) {
  // The check itself: a pure red and an olive green of like lightness look alike.
  const Lab red = Seen(0xD03030, kDeuteranopia), green = Seen(0x6A8A00, kDeuteranopia);
  EXPECT_LT(Distance(red, green), 12);
  EXPECT_GT(Distance(Seen(0xD03030, kNormal), Seen(0x6A8A00, kNormal)), 50);
  // A hue wheel at one lightness fails the neighbour rule.
  const uint32_t wheel[] = {0xFF4F6D, 0xFF9F1C, 0xFFE066, 0x7BE495, 0x2EC4B6, 0x3DA5FF,
                            0x8F6BFF, 0xE86BFF, 0xFF7AA8, 0xB8F35C, 0x5CF3E4, 0xFFFFFF};
  EXPECT_FALSE(ShortPairs(wheel, 6).empty());
}

TEST(PaletteContrast, NeighboursInTheEditorDifferInLightnessInEveryView) {
  const std::vector<std::string> shortPairs =
      ShortPairs(SnakePalette::kColors, size_t(SnakePalette::kEditorColumns));
  for (const std::string& s : shortPairs) ADD_FAILURE() << s;
}

}  // namespace
