// The game's own sine, cosine and arc tangent: the nearest float to long double references
// over every exponent, near the multiples of pi / 2 where the reduction has to be exact,
// over the quadrants and signs, at the C library's special cases; and bit for bit the
// values recorded matches were played with.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/DetMath.h"
#include "engine/core/Math.h"

using namespace engine;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kMax = std::numeric_limits<float>::max();
constexpr long double kPiL = std::numbers::pi_v<long double>;
/// The nearest float, or its neighbour where the true value lies a hair from halfway.
constexpr double kBound = 0.51;

/// How far `got` lies from the true value `ref`, in ulps of a float of ref's size
/// (subnormal ulps below the normal range).
double UlpError(float got, long double ref) {
  if (std::isnan(got) || std::isinf(got)) return std::numeric_limits<double>::infinity();
  const int e = ref == 0 ? -126 : std::max(std::ilogb(ref), -126);
  return double(std::fabs((long double)got - ref) / std::ldexp(1.0L, e - 23));
}

/// The worst error of one function over a list of arguments, with the argument it was at.
struct Worst {
  double ulps = 0;
  std::string at;
  void Take(double e, const std::string& where) {
    if (e > ulps) {
      ulps = e;
      at = where;
    }
  }
};

std::string Hex(float v) {
  char b[32];
  std::snprintf(b, sizeof b, "%a", double(v));
  return b;
}

/// Floats of every exponent: every 4099th bit pattern from the smallest subnormal to the
/// largest float, both signs, with the neighbours of quarter turns (every one up to 2^14,
/// then every 997th up to 2^24, where the exact reduction takes over) and of the quarter
/// turns of a few huge angles: there sine or cosine comes close to zero.
std::vector<float> SineArguments() {
  std::vector<float> xs;
  for (uint32_t b = 1; b < 0x7f800000u; b += 4099) {
    xs.push_back(std::bit_cast<float>(b));
    xs.push_back(-std::bit_cast<float>(b));
  }
  auto around = [&xs](long double v) {
    float f = float(v);
    for (int i = 0; i < 3; ++i) f = std::nextafter(f, 0.f);
    for (int i = 0; i < 7; ++i, f = std::nextafter(f, kInf)) xs.push_back(f);
  };
  for (int k = 1; k < (1 << 24); k += k < (1 << 14) ? 1 : 997) around(k * kPiL / 2);
  for (long double big : {1e8L, 3e11L, 7.5e15L, 2e19L}) {
    const long double k = std::floor(big / (kPiL / 2));
    for (int i = 0; i < 50; ++i) around((k + i) * kPiL / 2);
  }
  return xs;
}

}  // namespace

TEST(DetMath, SineAndCosineAreWithinAnUlpOverEveryExponent) {
  Worst sine, cosine;
  for (float x : SineArguments()) {
    sine.Take(UlpError(Sin(x), std::sin((long double)x)), Hex(x));
    cosine.Take(UlpError(Cos(x), std::cos((long double)x)), Hex(x));
  }
  EXPECT_LT(sine.ulps, kBound) << "sin at " << sine.at;
  EXPECT_LT(cosine.ulps, kBound) << "cos at " << cosine.at;
}

TEST(DetMath, SineAndCosineFollowTheQuadrantsAndSigns) {
  // Headings the game turns through: every tenth of a degree over ten turns either way, as
  // the arena computes them (degrees times a float factor), and the C library's cases.
  Worst worst;
  for (int i = -36000; i <= 36000; ++i) {
    const float r = float(i) * 0.1f * kDeg2Rad;
    float s = 0, c = 0;
    SinCos(r, &s, &c);
    ASSERT_EQ(std::bit_cast<uint32_t>(s), std::bit_cast<uint32_t>(Sin(r))) << Hex(r);
    ASSERT_EQ(std::bit_cast<uint32_t>(c), std::bit_cast<uint32_t>(Cos(r))) << Hex(r);
    worst.Take(UlpError(s, std::sin((long double)r)), Hex(r));
    worst.Take(UlpError(c, std::cos((long double)r)), Hex(r));
    ASSERT_LE(std::fabs(s), 1.f);
    ASSERT_LE(std::fabs(c), 1.f);
  }
  EXPECT_LT(worst.ulps, kBound) << worst.at;
  EXPECT_EQ(std::bit_cast<uint32_t>(Sin(0.f)), 0u);
  EXPECT_EQ(std::bit_cast<uint32_t>(Sin(-0.f)), 0x80000000u);
  EXPECT_EQ(Cos(0.f), 1.f);
  EXPECT_EQ(Cos(-0.f), 1.f);
  EXPECT_EQ(Sin(-kMax), -Sin(kMax));
  EXPECT_EQ(Cos(-kMax), Cos(kMax));
  for (float bad : {kInf, -kInf, kNaN}) {
    EXPECT_TRUE(std::isnan(Sin(bad))) << bad;
    EXPECT_TRUE(std::isnan(Cos(bad))) << bad;
  }
}

TEST(DetMath, ArcTangentIsWithinAnUlpOverAnglesAndMagnitudes) {
  Worst worst;
  auto check = [&worst](float y, float x) {
    worst.Take(UlpError(Atan2(y, x), std::atan2((long double)y, (long double)x)), Hex(y) + ", " + Hex(x));
  };
  // Round the circle at lengths from subnormal to huge, on both sides of every axis.
  for (int e = -140; e <= 120; e += 13)
    for (int i = 0; i < 4000; ++i) {
      const long double a = -kPiL + 2 * kPiL * i / 4000, r = std::ldexp(1.0L, e);
      check(float(r * std::sin(a)), float(r * std::cos(a)));
    }
  // Pairs of unrelated sizes: ratios down to 2^-270 and up to 2^270.
  uint32_t state = 12345;
  auto next = [&state] { return state = state * 1664525u + 1013904223u; };
  for (int i = 0; i < 200000; ++i) {
    const float y = std::bit_cast<float>(next() % 0x7f800000u),
                x = std::bit_cast<float>(next() % 0x7f800000u);
    check(y, x);
    check(-y, x);
    check(y, -x);
    check(-y, -x);
  }
  // Near the diagonals and the axes, where the reduction switches.
  for (float t = 0.40f; t < 0.43f; t = std::nextafter(t, 1.f)) check(t, 1.f);
  for (int i = 0; i < 2000; ++i) {
    const float t = 1.f - float(i) * 0x1p-24f;
    check(t, 1.f);
    check(1.f, t);
    check(-t, -1.f);
  }
  EXPECT_LT(worst.ulps, kBound) << worst.at;
}

TEST(DetMath, ArcTangentSpecialCasesAreTheLibrarys) {
  const float pi = 0x1.921fb6p+1f, halfPi = 0x1.921fb6p+0f, quarterPi = 0x1.921fb6p-1f,
              threeQuarters = 0x1.2d97c8p+1f;
  struct Case {
    float y, x, expected;
  } cases[] = {
      {0.f, 0.f, 0.f},
      {-0.f, 0.f, -0.f},
      {0.f, -0.f, pi},
      {-0.f, -0.f, -pi},
      {0.f, -3.f, pi},
      {-0.f, -3.f, -pi},
      {0.f, 3.f, 0.f},
      {-0.f, 3.f, -0.f},
      {2.f, 0.f, halfPi},
      {2.f, -0.f, halfPi},
      {-2.f, 0.f, -halfPi},
      {-2.f, -0.f, -halfPi},
      {kInf, kInf, quarterPi},
      {-kInf, kInf, -quarterPi},
      {kInf, -kInf, threeQuarters},
      {-kInf, -kInf, -threeQuarters},
      {kInf, 5.f, halfPi},
      {-kInf, -5.f, -halfPi},
      {5.f, kInf, 0.f},
      {-5.f, kInf, -0.f},
      {5.f, -kInf, pi},
      {-5.f, -kInf, -pi},
      {1.f, 1.f, quarterPi},
      {-1.f, -1.f, -threeQuarters},
      {kMax, kMax, quarterPi},
      {0x1p-149f, kMax, 0.f},
      {kMax, -0x1p-149f, halfPi},
  };
  for (const Case& c : cases)
    EXPECT_EQ(std::bit_cast<uint32_t>(Atan2(c.y, c.x)), std::bit_cast<uint32_t>(c.expected))
        << "atan2(" << Hex(c.y) << ", " << Hex(c.x) << ") = " << Hex(Atan2(c.y, c.x));
  for (float v : {0.f, 1.f, -kInf}) {
    EXPECT_TRUE(std::isnan(Atan2(kNaN, v)));
    EXPECT_TRUE(std::isnan(Atan2(v, kNaN)));
  }
}

// Recorded matches were played with exactly these results; a change of a polynomial, a
// constant or the reduction that moves any of them moves every recorded hash. The inputs
// include some whose true value lies within a hair of halfway between two floats, where
// the smallest change of a kernel shows.
TEST(DetMath, ResultsAreTheOnesMatchesWereRecordedWith) {
  struct Case {
    float x, sin, cos;
  } sines[] = {
      {1.f, 0x1.aed548p-1f, 0x1.14a28p-1f},
      {-2.5f, -0x1.326afp-1f, -0x1.9a2f7ep-1f},
      {100.f, -0x1.03425cp-1f, 0x1.b981dcp-1f},
      {0x1.e7061ep-2f, 0x1.d4de8cp-2f, 0x1.c72cd4p-1f},  // sine a hair above halfway
      {0x1.0c4d4ap+0f, 0x1.bb9fcap-1f, 0x1.ff3d72p-2f},  // cosine a hair below halfway
      {0x1.21497ep+1f, 0x1.8b1e8ep-1f, -0x1.459d44p-1f},
      {1e6f, -0x1.6664b2p-2f, 0x1.df9dfap-1f},
      {3e7f, 0x1.eda27cp-1f, -0x1.0fccbap-2f},  // beyond 2^24: the exact reduction
      {1e30f, -0x1.95136p-1f, -0x1.392444p-1f},
      {kMax, -0x1.0b3366p-1f, 0x1.b4bf2cp-1f},
  };
  for (const Case& c : sines) {
    EXPECT_EQ(Sin(c.x), c.sin) << Hex(c.x) << " sin " << Hex(Sin(c.x));
    EXPECT_EQ(Cos(c.x), c.cos) << Hex(c.x) << " cos " << Hex(Cos(c.x));
  }
  struct Angle {
    float y, x, angle;
  } angles[] = {
      {1.f, 2.f, 0x1.dac67p-2f},
      {-3.f, -4.f, -0x1.3fc176p+1f},
      {0x1.1ad646p-4f, 1.f, 0x1.1a6384p-4f},   // a hair from halfway
      {0x1.37dea6p+7f, -3.f, 0x1.970c64p+0f},  // the same, past a quarter turn
      {1e-30f, -1e20f, 0x1.921fb6p+1f},
      {7.f, 0x1p-100f, 0x1.921fb6p+0f},
  };
  for (const Angle& a : angles)
    EXPECT_EQ(Atan2(a.y, a.x), a.angle) << Hex(a.y) << ", " << Hex(a.x) << " " << Hex(Atan2(a.y, a.x));
}
