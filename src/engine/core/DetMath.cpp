#include "engine/core/DetMath.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The work is done in double: with 29 bits to spare, the polynomials and the reduction
// stay far below half a float ulp, so the one rounding to float at the end gives the
// nearest float almost always and never one more than an ulp away. Double arithmetic is
// IEEE on every target (SSE2, WebAssembly), and the project compiles with
// -ffp-contract=off, so no platform fuses a multiply and an add here.
//
// The coefficients are Chebyshev fits, rounded to double, of
//   (sin(r) / r - 1) / r^2  and  (cos(r) - 1) / r^2  over |r| <= pi / 4,
//   (atan(u) / u - 1) / u^2                          over |u| <= tan(pi / 8),
// in powers of r^2 (u^2). Worst relative errors of the whole kernels: 2e-14, 3e-16, 4e-15.

namespace engine {

namespace {

constexpr double kPiOver4 = 0x1.921fb54442d18p-1;
constexpr double kPiOver2 = 0x1.921fb54442d18p+0;
constexpr double kPi = 0x1.921fb54442d18p+1;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
constexpr double kTanPiOver8 = 0x1.a827999fcef32p-2;

// pi / 2 in three parts for the reduction of angles below 2^24: the first two carry 29
// bits each, so k times either is exact for every quadrant count k below 2^24.
constexpr double kPiOver2Hi = 0x1.921fb54000000p+0;
constexpr double kPiOver2Mid = 0x1.10b4611000000p-30;
constexpr double kPiOver2Lo = 0x1.4c4c6628b80dcp-59;

// The bits of 2 / pi: word k holds the bits of weight 2^-32k down to 2^-(32k + 31), the
// first of them the units bit (0). Enough for the largest float exponent.
constexpr uint32_t kTwoOverPiBits[] = {0x517cc1b7, 0x27220a94, 0xfe13abe8, 0xfa9a6ee0,
                                       0x6db14acc, 0x9e21c820, 0xff28b1d5, 0xef5de2b0};

// Rounds to the nearest integer in the current (nearest-even) mode without a library call:
// adding 1.5 * 2^52 leaves no bits below the units. Exact for |v| < 2^51.
double RoundToInteger(double v) {
  constexpr double kShifter = 0x1.8p52;
  return (v + kShifter) - kShifter;
}

// The polynomial with coefficients c (the highest power first) at s, by Horner's rule.
template <size_t N>
double Polynomial(const double (&c)[N], double s) {
  double p = c[0];
  for (size_t i = 1; i < N; ++i) p = p * s + c[i];
  return p;
}

constexpr double kSin[] = {-0x1.aa27435ae36f6p-26, 0x1.71d9a79f7c8bfp-19, -0x1.a019fd9820cb8p-13,
                           0x1.1111110fd28f7p-7, -0x1.5555555555166p-3};
constexpr double kCos[] = {0x1.1c058aa4eca7ap-29,  -0x1.27e0f36aadca6p-22, 0x1.a019fc7759b50p-16,
                           -0x1.6c16c1691a7f8p-10, 0x1.555555555411dp-5,   -0x1.ffffffffffffap-2};
constexpr double kAtan[] = {-0x1.bde7eaba10384p-6, 0x1.a757649dd4de5p-5,  -0x1.0c503f9566050p-4,
                            0x1.3a9d31071e532p-4,  -0x1.74563649b174bp-4, 0x1.c71c37dafcfebp-4,
                            -0x1.249248a9b2c38p-3, 0x1.99999998cfffbp-3,  -0x1.55555555553a0p-2};

// sin(r) for |r| <= pi / 4 (a little more does no harm).
double SinKernel(double r) {
  const double s = r * r;
  return r + r * s * Polynomial(kSin, s);
}

// cos(r) for |r| <= pi / 4.
double CosKernel(double r) {
  const double s = r * r;
  return 1 + s * Polynomial(kCos, s);
}

// atan(u) for |u| <= tan(pi / 8).
double AtanKernel(double u) {
  const double s = u * u;
  return u + u * s * Polynomial(kAtan, s);
}

// atan(t) for t in [0, 1]: above tan(pi / 8), atan(t) = pi / 4 + atan((t - 1) / (t + 1)).
double AtanUnit(double t) {
  if (t <= kTanPiOver8) return AtanKernel(t);
  return kPiOver4 + AtanKernel((t - 1) / (t + 1));
}

// The bits of 2 / pi from weight 2^-first down, 32 of them.
uint32_t TwoOverPiWord(int first) {
  const int word = first / 32, shift = first % 32;
  const uint32_t high = kTwoOverPiBits[word];
  if (shift == 0) return high;
  return (high << shift) | (kTwoOverPiBits[word + 1] >> (32 - shift));
}

// a = |x| >= 2^24, finite: a = m * 2^e with m a 24-bit integer. Of a * 2 / pi only the
// part below 4 matters (a whole turn is 4 quarters); the bits of 2 / pi of weight 2^-(e-1)
// and beyond give it, 96 of them leave an error below 2^-70 quarters. Returns the
// remainder in radians, |r| <= pi / 4, and the quarter count modulo 4.
double ReduceHuge(float a, int* quarter) {
  uint32_t bits = 0;  // std::bit_cast is missing from the browser build's C++ library
  std::memcpy(&bits, &a, sizeof bits);
  const uint64_t m = (bits & 0x7fffffu) | 0x800000u;
  const int e = int(bits >> 23) - 150;  // 1 .. 104
  const uint64_t w0 = TwoOverPiWord(e - 1), w1 = TwoOverPiWord(e + 31), w2 = TwoOverPiWord(e + 63);
  // m * (w0 w1 w2) modulo 2^96, a fixed-point number with 94 bits after the point.
  const uint64_t p2 = m * w2, p1 = m * w1, p0 = m * w0;
  const uint64_t mid = (p2 >> 32) + (p1 & 0xffffffffu);
  const uint64_t high = ((p1 >> 32) + p0 + (mid >> 32)) & 0xffffffffu;
  // The top 64 bits: 2 bits of whole quarters, 62 of fraction; the last 32 are dropped.
  const uint64_t top = (high << 32) | (mid & 0xffffffffu);
  // The nearest quarter, 0 .. 3; in the last half quarter the sum wraps round to 0, which
  // is the nearest (4 quarters are none), and the fraction below comes out negative.
  const uint64_t n = (top + (uint64_t(1) << 61)) >> 62;
  *quarter = int(n);
  const auto fraction = int64_t(top - (n << 62));  // in [-1/2, 1/2] quarters, modulo 2^64
  return double(fraction) * 0x1p-62 * kPiOver2;
}

// Splits x into a quarter count q (modulo 4) and a remainder r, |r| <= pi / 4 (a hair more
// below 2^24), with x = q pi / 2 + r. Takes |x|; the callers fix the sign.
double Reduce(float a, int* quarter) {
  const double x = a;
  if (x <= kPiOver4) {
    *quarter = 0;
    return x;
  }
  if (a < 0x1p24f) {
    const double k = RoundToInteger(x * kTwoOverPi);
    *quarter = int(int64_t(k) & 3);
    return ((x - k * kPiOver2Hi) - k * kPiOver2Mid) - k * kPiOver2Lo;
  }
  return ReduceHuge(a, quarter);
}

// sin and cos of a finite angle.
void SinCosFinite(float x, double* sine, double* cosine) {
  int q = 0;
  const double r = Reduce(std::fabs(x), &q);
  const double s = SinKernel(r), c = CosKernel(r);
  // sin(q pi / 2 + r) and cos(q pi / 2 + r) by quarter.
  double sa = s, ca = c;
  if (q == 1) {
    sa = c;
    ca = -s;
  } else if (q == 2) {
    sa = -s;
    ca = -c;
  } else if (q == 3) {
    sa = -c;
    ca = s;
  }
  *sine = std::signbit(x) ? -sa : sa;
  *cosine = ca;
}

}  // namespace

float Sin(float x) {
  float s = 0, c = 0;
  SinCos(x, &s, &c);
  return s;
}

float Cos(float x) {
  float s = 0, c = 0;
  SinCos(x, &s, &c);
  return c;
}

void SinCos(float x, float* sine, float* cosine) {
  if (!std::isfinite(x)) {
    *sine = *cosine = x - x;  // NaN for NaN and both infinities
    return;
  }
  double s = 0, c = 0;
  SinCosFinite(x, &s, &c);
  *sine = float(s);
  *cosine = float(c);
}

float Atan2(float y, float x) {
  if (std::isnan(x) || std::isnan(y)) return x + y;
  const double ay = std::fabs(y), ax = std::fabs(x);
  double a = 0;  // the angle of (|x|, |y|), in [0, pi / 2]
  if (std::isinf(ay) && std::isinf(ax))
    a = kPiOver4;
  else if (std::isinf(ay))
    a = kPiOver2;
  else if (std::isinf(ax) || ay == 0)
    a = 0;
  else if (ay <= ax)
    a = AtanUnit(ay / ax);
  else
    a = kPiOver2 - AtanUnit(ax / ay);
  if (std::signbit(x)) a = kPi - a;
  return std::copysign(float(a), y);
}

}  // namespace engine
