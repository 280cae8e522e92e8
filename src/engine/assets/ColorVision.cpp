/*
 * Turns sRGB colours into what a viewer with a given deficiency would see, and offers small
 * helpers for comparing and layering colours. Both simulations pick a matrix through MatrixOf,
 * decode sRGB to linear light, multiply, then encode back. The image version does the same
 * arithmetic but reads the decoded values from a table. Nothing is kept between calls.
 */
#include "engine/assets/ColorVision.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Image.h"

namespace engine {

namespace {

using Matrix = float[3][3];

// Severity 1.0 of the model's tables.
constexpr Matrix kProtan = {{0.152286f, 1.052583f, -0.204868f},
                            {0.114503f, 0.786281f, 0.099216f},
                            {-0.003882f, -0.048116f, 1.051998f}};
// Each row of the three tables sums to 1 within rounding, so greys and white come out unchanged.
constexpr Matrix kDeutan = {{0.367322f, 0.860646f, -0.227968f},
                            {0.280085f, 0.672501f, 0.047413f},
                            {-0.011820f, 0.042940f, 0.968881f}};
constexpr Matrix kTritan = {{1.255528f, -0.076749f, -0.178779f},
                            {-0.078411f, 0.930809f, 0.147602f},
                            {0.004733f, 0.691367f, 0.303900f}};

float ToLinear(float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); }
float ToSrgb(float v) {
  // The matrices have negative entries, so results can leave 0..1: pure red through kProtan gives
  // blue -0.003882, which becomes 0 here.
  v = std::clamp(v, 0.f, 1.f);
  return v <= 0.0031308f ? v * 12.92f : 1.055f * std::pow(v, 1 / 2.4f) - 0.055f;
}

// Null stands for "no change", and both simulations return early on it.
const Matrix* MatrixOf(ColorVision v) {
  switch (v) {
    case ColorVision::Protanopia:
      return &kProtan;
    case ColorVision::Deuteranopia:
      return &kDeutan;
    case ColorVision::Tritanopia:
      return &kTritan;
    case ColorVision::Normal:
      break;
  }
  return nullptr;
}

}  // namespace

Color SimulateVision(Color c, ColorVision vision) {
  const Matrix* m = MatrixOf(vision);
  if (!m) return c;
  const float in[3] = {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)};
  float out[3];
  for (int i = 0; i < 3; ++i) out[i] = (*m)[i][0] * in[0] + (*m)[i][1] * in[1] + (*m)[i][2] * in[2];
  return {ToSrgb(out[0]), ToSrgb(out[1]), ToSrgb(out[2]), c.a};
}

void SimulateVision(Image& img, ColorVision vision) {
  if (!MatrixOf(vision)) return;
  // A picture holds few distinct colours next to its pixels: a table per 8-bit channel
  // makes the linear values cheap.
  float lin[256];
  for (int i = 0; i < 256; ++i) lin[i] = ToLinear(float(i) / 255.f);
  const Matrix& m = *MatrixOf(vision);
  // Stops before an incomplete last pixel. The fourth byte, alpha, is not written.
  for (size_t p = 0; p + 3 < img.rgba.size(); p += 4) {
    uint8_t* px = &img.rgba[p];
    // Copied out first, because the loop below overwrites px while later rows still need the old
    // channels.
    const float in[3] = {lin[px[0]], lin[px[1]], lin[px[2]]};
    for (int i = 0; i < 3; ++i)
      px[i] = uint8_t(std::lround(ToSrgb(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2]) * 255.f));
  }
}

float Lightness(Color c) {
  const float y = 0.2126f * ToLinear(c.r) + 0.7152f * ToLinear(c.g) + 0.0722f * ToLinear(c.b);
  // The cube root is replaced by a straight line near black, so y = 0 gives exactly f = 16/116 and
  // L* 0, while y = 1 gives 100.
  const float f = y > 216.f / 24389.f ? std::cbrt(y) : (24389.f / 27.f * y + 16) / 116;
  return 116 * f - 16;
}

Color Over(Color top, Color under) {
  // Mixes the stored sRGB values directly, and under.a plays no part: white at alpha 0.25 over
  // black gives 0.25 grey.
  const float a = std::clamp(top.a, 0.f, 1.f);
  return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1};
}

const char* VisionName(ColorVision vision) {
  switch (vision) {
    case ColorVision::Protanopia:
      return "protanopia";
    case ColorVision::Deuteranopia:
      return "deuteranopia";
    case ColorVision::Tritanopia:
      return "tritanopia";
    case ColorVision::Normal:
      break;
  }
  return "normal";
}

}  // namespace engine
