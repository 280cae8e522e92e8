/*
 * Creates RGBA8 pictures and changes their pixels, either blending one colour into a pixel or
 * copying a clipped rectangle.
 */
#include "engine/assets/Image.h"

#include <cstring>

namespace engine {

namespace {
// Adding 0.5 rounds to nearest: 0.5 becomes 128.
uint8_t To8(float f) { return uint8_t(Mathf::Clamp01(f) * 255.f + 0.5f); }
}  // namespace

Image Image::Make(int w, int h, Color fill) {
  Image img;
  img.w = std::max(w, 0);
  img.h = std::max(h, 0);
  img.rgba.resize(size_t(img.w) * size_t(img.h) * 4);
  const uint8_t c[4] = {To8(fill.r), To8(fill.g), To8(fill.b), To8(fill.a)};
  for (size_t i = 0; i < img.rgba.size(); i += 4) std::memcpy(&img.rgba[i], c, 4);
  return img;
}

void Image::Blend(int x, int y, Color c, float cover) {
  if (x < 0 || y < 0 || x >= w || y >= h) return;
  float sa = Mathf::Clamp01(c.a * cover);
  // Leaving here also keeps oa above zero for the division in mix.
  if (sa <= 0) return;
  uint8_t* p = px(x, y);
  float da = p[3] / 255.f;
  // Straight-alpha source-over: the result's colour is the coverage-weighted mix.
  float oa = sa + da * (1 - sa);
  auto mix = [&](float s, uint8_t d) { return (s * sa + d / 255.f * da * (1 - sa)) / oa; };
  p[0] = To8(mix(c.r, p[0]));
  p[1] = To8(mix(c.g, p[1]));
  p[2] = To8(mix(c.b, p[2]));
  p[3] = To8(oa);
}

void Image::Blit(const Image& src, int x, int y) {
  int x0 = std::max(0, -x), y0 = std::max(0, -y);
  int x1 = std::min(src.w, w - x), y1 = std::min(src.h, h - y);
  // A negative width would turn into a huge size_t in the memcpy; an empty row range simply skips
  // the loop.
  if (x0 >= x1) return;
  for (int sy = y0; sy < y1; ++sy) std::memcpy(px(x + x0, y + sy), src.px(x0, sy), size_t(x1 - x0) * 4);
}

}  // namespace engine
