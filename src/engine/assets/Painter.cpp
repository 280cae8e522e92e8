#include "engine/assets/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace engine {

namespace {

float Saturate(float v) { return Mathf::Clamp01(v); }

/// Coverage of a pixel by a shape whose signed distance at its centre is `d` (px): a
/// one-pixel ramp across the edge, which is the exact area for a straight edge through
/// the pixel at 45 degrees and close to it elsewhere.
float Cover(float d) { return Saturate(0.5f - d); }

Vec2 Rotate(Vec2 v, float deg) {
  float r = deg * kDeg2Rad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

/// Distance from p to the segment a-b.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  float len2 = ab.SqrLength();
  float t = len2 > 0 ? Saturate(Vec2::Dot(p - a, ab) / len2) : 0.f;
  return Vec2::Distance(p, a + ab * t);
}

float RoundRectSdf(Vec2 p, Rect r, float radius) {
  radius = std::min(radius, std::min(r.w, r.h) * 0.5f);
  Vec2 c = r.center();
  float qx = std::fabs(p.x - c.x) - r.w * 0.5f + radius;
  float qy = std::fabs(p.y - c.y) - r.h * 0.5f + radius;
  float outside = Vec2(std::max(qx, 0.f), std::max(qy, 0.f)).Length();
  return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

float HexagonSdf(Vec2 p, Vec2 c, float r, float angleDeg) {
  // Largest distance past the six edge lines; exact inside, slightly short at the corners.
  Vec2 q = Rotate(p - c, -angleDeg);
  float apothem = r * std::sqrt(3.f) * 0.5f;
  float d = -1e9f;
  for (int i = 0; i < 6; ++i) {
    float a = (30.f + 60.f * float(i)) * kDeg2Rad;
    d = std::max(d, q.x * std::cos(a) + q.y * std::sin(a) - apothem);
  }
  return d;
}

/// Three box blurs of this radius approximate a gaussian.
void BoxBlur(std::vector<float>& v, int w, int h, int radius) {
  if (radius <= 0) return;
  std::vector<float> tmp(v.size());
  float norm = 1.f / float(2 * radius + 1);
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y) {
      float acc = 0;
      for (int x = -radius; x <= radius; ++x) acc += (x >= 0 && x < w) ? v[size_t(y * w + x)] : 0.f;
      for (int x = 0; x < w; ++x) {
        tmp[size_t(y * w + x)] = acc * norm;
        int out = x - radius, in = x + radius + 1;
        if (out >= 0) acc -= v[size_t(y * w + out)];
        if (in < w) acc += v[size_t(y * w + in)];
      }
    }
    for (int x = 0; x < w; ++x) {
      float acc = 0;
      for (int y = -radius; y <= radius; ++y) acc += (y >= 0 && y < h) ? tmp[size_t(y * w + x)] : 0.f;
      for (int y = 0; y < h; ++y) {
        v[size_t(y * w + x)] = acc * norm;
        int out = y - radius, in = y + radius + 1;
        if (out >= 0) acc -= tmp[size_t(out * w + x)];
        if (in < h) acc += tmp[size_t(in * w + x)];
      }
    }
  }
}

}  // namespace

Color Paint::At(Vec2 p) const {
  switch (kind) {
    case Kind::Solid:
      return a;
    case Kind::Linear: {
      Vec2 d = p1 - p0;
      float len2 = d.SqrLength();
      float t = len2 > 0 ? Vec2::Dot(p - p0, d) / len2 : 0.f;
      return Color::Lerp(a, b, Saturate(t));
    }
    case Kind::Radial:
      return Color::Lerp(a, b, p1.x > 0 ? Saturate(Vec2::Distance(p, p0) / p1.x) : 1.f);
  }
  return a;
}

ValueNoise::ValueNoise(int period, uint64_t seed) : period_(std::max(period, 1)) {
  Rng rng(seed);
  lattice_.resize(size_t(period_) * size_t(period_));
  for (float& v : lattice_) v = rng.Value();
}

float ValueNoise::At(float x, float y) const {
  float fx = std::floor(x), fy = std::floor(y);
  auto wrap = [&](float v) { return int(((long long)v % period_ + period_) % period_); };
  int x0 = wrap(fx), y0 = wrap(fy), x1 = (x0 + 1) % period_, y1 = (y0 + 1) % period_;
  float tx = x - fx, ty = y - fy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  auto at = [&](int i, int j) { return lattice_[size_t(j * period_ + i)]; };
  float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * tx;
  float bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * tx;
  return top + (bottom - top) * ty;
}

float ValueNoise::Fractal(float x, float y, int octaves) const {
  float sum = 0, weight = 1, total = 0, scale = 1;
  for (int k = 0; k < octaves; ++k) {
    sum += At(x * scale, y * scale) * weight;
    total += weight;
    weight *= 0.5f;
    scale *= 2;
  }
  return total > 0 ? sum / total : 0.f;
}

template <class Sdf>
void Painter::FillSdf(float x0, float y0, float x1, float y1, const Sdf& sdf, const Paint& paint) {
  int ix0 = std::max(0, int(std::floor(x0)) - 1), iy0 = std::max(0, int(std::floor(y0)) - 1);
  int ix1 = std::min(img_.w, int(std::ceil(x1)) + 1), iy1 = std::min(img_.h, int(std::ceil(y1)) + 1);
  for (int y = iy0; y < iy1; ++y) {
    for (int x = ix0; x < ix1; ++x) {
      Vec2 p{float(x) + 0.5f, float(y) + 0.5f};
      float cover = Cover(sdf(p));
      if (cover > 0) img_.Blend(x, y, paint.At(p), cover);
    }
  }
}

void Painter::FillCircle(Vec2 c, float r, const Paint& paint) {
  FillSdf(
      c.x - r, c.y - r, c.x + r, c.y + r, [&](Vec2 p) { return Vec2::Distance(p, c) - r; }, paint);
}

void Painter::Ring(Vec2 c, float r, float width, const Paint& paint) {
  float o = r + width * 0.5f;
  FillSdf(
      c.x - o, c.y - o, c.x + o, c.y + o,
      [&](Vec2 p) { return std::fabs(Vec2::Distance(p, c) - r) - width * 0.5f; }, paint);
}

void Painter::Arc(Vec2 c, float r, float width, float fromDeg, float toDeg, const Paint& paint) {
  float span = toDeg - fromDeg;
  if (span >= 360.f) {
    Ring(c, r, width, paint);
    return;
  }
  float mid = (fromDeg + toDeg) * 0.5f;
  Vec2 a = c + Vec2(std::cos(fromDeg * kDeg2Rad), std::sin(fromDeg * kDeg2Rad)) * r;
  Vec2 b = c + Vec2(std::cos(toDeg * kDeg2Rad), std::sin(toDeg * kDeg2Rad)) * r;
  float o = r + width * 0.5f;
  FillSdf(
      c.x - o, c.y - o, c.x + o, c.y + o,
      [&](Vec2 p) {
        Vec2 q = p - c;
        float ang = std::atan2(q.y, q.x) * kRad2Deg;
        if (std::fabs(Mathf::DeltaAngle(mid, ang)) <= span * 0.5f)
          return std::fabs(q.Length() - r) - width * 0.5f;
        return std::min(Vec2::Distance(p, a), Vec2::Distance(p, b)) - width * 0.5f;
      },
      paint);
}

void Painter::FillEllipse(Vec2 c, Vec2 radii, float angleDeg, const Paint& paint) {
  float big = std::max(radii.x, radii.y);
  if (radii.x <= 0 || radii.y <= 0) return;
  FillSdf(
      c.x - big, c.y - big, c.x + big, c.y + big,
      [&](Vec2 p) {
        // First-order distance to an ellipse: the implicit value over its gradient.
        Vec2 q = Rotate(p - c, -angleDeg);
        float k0 = Vec2(q.x / radii.x, q.y / radii.y).Length();
        float k1 = Vec2(q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)).Length();
        if (k1 <= 1e-6f) return -std::min(radii.x, radii.y);
        return k0 * (k0 - 1) / k1;
      },
      paint);
}

void Painter::FillRoundRect(Rect r, float radius, const Paint& paint) {
  FillSdf(
      r.x, r.y, r.x + r.w, r.y + r.h, [&](Vec2 p) { return RoundRectSdf(p, r, radius); }, paint);
}

void Painter::StrokeRoundRect(Rect r, float radius, float width, const Paint& paint) {
  FillSdf(
      r.x, r.y, r.x + r.w, r.y + r.h,
      [&](Vec2 p) {
        float d = RoundRectSdf(p, r, radius);
        return std::max(d, -(d + width));
      },
      paint);
}

void Painter::Line(Vec2 a, Vec2 b, float width, const Paint& paint) {
  float h = width * 0.5f;
  FillSdf(
      std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::max(a.x, b.x) + h, std::max(a.y, b.y) + h,
      [&](Vec2 p) { return SegmentDistance(p, a, b) - h; }, paint);
}

void Painter::Polyline(std::span<const Vec2> pts, float width, const Paint& paint) {
  if (pts.empty()) return;
  float h = width * 0.5f;
  Vec2 lo = pts[0], hi = pts[0];
  for (Vec2 p : pts) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // One distance to the whole line, so joins are not blended twice.
  FillSdf(
      lo.x - h, lo.y - h, hi.x + h, hi.y + h,
      [&](Vec2 p) {
        float d = Vec2::Distance(p, pts[0]);
        for (size_t i = 0; i + 1 < pts.size(); ++i) d = std::min(d, SegmentDistance(p, pts[i], pts[i + 1]));
        return d - h;
      },
      paint);
}

void Painter::FillHexagon(Vec2 c, float r, float angleDeg, const Paint& paint) {
  FillSdf(
      c.x - r, c.y - r, c.x + r, c.y + r, [&](Vec2 p) { return HexagonSdf(p, c, r, angleDeg); }, paint);
}

void Painter::StrokeHexagon(Vec2 c, float r, float angleDeg, float width, const Paint& paint) {
  FillSdf(
      c.x - r, c.y - r, c.x + r, c.y + r,
      [&](Vec2 p) {
        float d = HexagonSdf(p, c, r, angleDeg);
        return std::max(d, -(d + width));
      },
      paint);
}

void Painter::FillPolygon(std::span<const Vec2> pts, const Paint& paint) {
  if (pts.size() < 3 || img_.empty()) return;
  float minY = pts[0].y, maxY = pts[0].y;
  for (Vec2 p : pts) {
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  int y0 = std::max(0, int(std::floor(minY))), y1 = std::min(img_.h, int(std::ceil(maxY)));
  constexpr int kSub = 4;
  std::vector<float> cover(size_t(img_.w));
  std::vector<float> xs;
  for (int y = y0; y < y1; ++y) {
    std::fill(cover.begin(), cover.end(), 0.f);
    int minX = img_.w, maxX = -1;
    for (int s = 0; s < kSub; ++s) {
      float sy = float(y) + (float(s) + 0.5f) / kSub;
      xs.clear();
      for (size_t i = 0; i < pts.size(); ++i) {
        Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
        // Half-open in y so a vertex shared by two edges counts once.
        if ((a.y <= sy) != (b.y <= sy)) xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
      }
      std::sort(xs.begin(), xs.end());
      for (size_t i = 0; i + 1 < xs.size(); i += 2) {
        float l = std::max(xs[i], 0.f), r = std::min(xs[i + 1], float(img_.w));
        if (r <= l) continue;
        int il = int(l), ir = std::min(int(std::ceil(r)), img_.w);
        for (int x = il; x < ir; ++x) {
          float overlap = std::min(r, float(x + 1)) - std::max(l, float(x));
          if (overlap > 0) cover[size_t(x)] += overlap / kSub;
        }
        minX = std::min(minX, il);
        maxX = std::max(maxX, ir - 1);
      }
    }
    for (int x = std::max(minX, 0); x <= maxX; ++x)
      if (cover[size_t(x)] > 0)
        img_.Blend(x, y, paint.At({float(x) + 0.5f, float(y) + 0.5f}), cover[size_t(x)]);
  }
}

void Painter::Glow(Vec2 c, float radius, Color color) {
  if (radius <= 0) return;
  float sigma = radius / 2.5f;
  int x0 = std::max(0, int(c.x - radius)), y0 = std::max(0, int(c.y - radius));
  int x1 = std::min(img_.w, int(std::ceil(c.x + radius)) + 1),
      y1 = std::min(img_.h, int(std::ceil(c.y + radius)) + 1);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      float d = Vec2::Distance({float(x) + 0.5f, float(y) + 0.5f}, c);
      if (d >= radius) continue;
      // The gaussian is faded out toward the rim so the glow ends exactly at radius
      // instead of in a visible step, while its inner part keeps its strength.
      float t = d / radius;
      float fade = 1 - t * t * t * t;
      img_.Blend(x, y, color, std::exp(-d * d / (2 * sigma * sigma)) * fade);
    }
  }
}

void Painter::DropShadow(Vec2 offset, float blur, Color color) {
  int w = img_.w, h = img_.h;
  if (w == 0 || h == 0) return;
  std::vector<float> alpha(size_t(w) * size_t(h), 0.f);
  int ox = Mathf::RoundToInt(offset.x), oy = Mathf::RoundToInt(offset.y);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int sx = x - ox, sy = y - oy;
      if (sx >= 0 && sy >= 0 && sx < w && sy < h) alpha[size_t(y * w + x)] = img_.px(sx, sy)[3] / 255.f;
    }
  BoxBlur(alpha, w, h, Mathf::RoundToInt(blur * 0.5f));
  Image shadow = Image::Make(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) shadow.Blend(x, y, color, alpha[size_t(y * w + x)]);
  Over(shadow, img_, 0, 0);
  img_ = std::move(shadow);
}

void Painter::Over(Image& dst, const Image& src, int x, int y, float opacity) {
  for (int sy = 0; sy < src.h; ++sy) {
    for (int sx = 0; sx < src.w; ++sx) {
      const uint8_t* p = src.px(sx, sy);
      if (p[3] == 0) continue;
      dst.Blend(x + sx, y + sy, {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f}, opacity);
    }
  }
}

void Painter::MaskAlpha(Image& dst, const Image& mask) {
  if (dst.w != mask.w || dst.h != mask.h) return;
  for (size_t i = 3; i < dst.rgba.size(); i += 4)
    dst.rgba[i] = uint8_t((unsigned(dst.rgba[i]) * mask.rgba[i] + 127) / 255);
}

Image Painter::Resample(const Image& src, int w, int h) {
  Image out = Image::Make(w, h);
  if (src.empty() || out.empty()) return out;
  float sx = float(src.w) / float(w), sy = float(src.h) / float(h);
  for (int y = 0; y < h; ++y) {
    float fy0 = float(y) * sy, fy1 = fy0 + sy;
    for (int x = 0; x < w; ++x) {
      float fx0 = float(x) * sx, fx1 = fx0 + sx;
      // Box of the output pixel over the source; each source pixel weighs by its overlap.
      float acc[4] = {0, 0, 0, 0}, total = 0;
      int jy1 = std::min(src.h, int(std::ceil(fy1)));
      int ix1 = std::min(src.w, int(std::ceil(fx1)));
      for (int j = int(fy0); j < jy1; ++j) {
        float wy = std::min(fy1, float(j + 1)) - std::max(fy0, float(j));
        for (int i = int(fx0); i < ix1; ++i) {
          float wgt = wy * (std::min(fx1, float(i + 1)) - std::max(fx0, float(i)));
          if (wgt <= 0) continue;
          const uint8_t* p = src.px(i, j);
          float a = p[3] / 255.f * wgt;
          acc[0] += p[0] * a;
          acc[1] += p[1] * a;
          acc[2] += p[2] * a;
          acc[3] += a;
          total += wgt;
        }
      }
      uint8_t* o = out.px(x, y);
      if (acc[3] > 0) {
        for (int k = 0; k < 3; ++k) o[k] = uint8_t(std::min(255.f, acc[k] / acc[3] + 0.5f));
        o[3] = uint8_t(std::min(255.f, acc[3] / total * 255.f + 0.5f));
      }
    }
  }
  return out;
}

Rect Painter::AlphaBounds(const Image& img) {
  int x0 = img.w, y0 = img.h, x1 = -1, y1 = -1;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (img.px(x, y)[3] > 0) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) return {};
  return {float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1)};
}

}  // namespace engine
