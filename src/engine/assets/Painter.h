#pragma once
// Anti-aliased drawing on an Image, for pictures made at start instead of loaded from files.
// Coordinates are pixels with the origin at the picture's top-left corner and y growing
// downward; pixel (x, y) covers [x, x+1) x [y, y+1), so its centre is (x + 0.5, y + 0.5).
// Angles are degrees, 0 along +x and growing toward +y (clockwise on the picture).
// Shapes are blended source-over with their edge coverage, so edges get partial alpha.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/core/Math.h"

namespace engine {

/// How a shape is coloured: one colour, or a two-colour linear or radial gradient.
struct Paint {
  enum class Kind { Solid, Linear, Radial };
  Kind kind = Kind::Solid;
  Color a = Color::White();  ///< the colour, or the gradient's start / centre colour
  Color b = Color::White();  ///< the gradient's end / rim colour
  Vec2 p0, p1;               ///< linear: from p0 to p1; radial: centre p0, radius p1.x
  /// One colour everywhere.
  static Paint Solid(Color c) { return {Kind::Solid, c, c, {}, {}}; }
  /// `from` colour at `p0` to `to` colour at `p1`, clamped beyond both ends.
  static Paint Linear(Vec2 p0, Vec2 p1, Color from, Color to) { return {Kind::Linear, from, to, p0, p1}; }
  /// `inner` at `centre` to `outer` at `radius` and beyond.
  static Paint Radial(Vec2 centre, float radius, Color inner, Color outer) {
    return {Kind::Radial, inner, outer, centre, {radius, 0}};
  }
  /// The colour at a point of the picture.
  Color At(Vec2 p) const;
};

/// Tileable smooth value noise: a lattice of `period` x `period` random values (drawn from
/// engine::Rng with the given seed) interpolated smoothly, wrapping at the period so a
/// texture built from it repeats seamlessly.
class ValueNoise {
 public:
  ValueNoise(int period, uint64_t seed);
  /// Noise in 0..1 at lattice coordinates (x, y); one lattice cell per unit.
  float At(float x, float y) const;
  /// Sum of `octaves` layers of doubling frequency and halving weight, in 0..1. Octave k
  /// samples at 2^k (x, y), so the sum still tiles at the base period.
  float Fractal(float x, float y, int octaves) const;
  int period() const { return period_; }

 private:
  int period_;
  std::vector<float> lattice_;
};

/// Draws anti-aliased shapes into an image it does not own (the image must outlive it).
class Painter {
 public:
  explicit Painter(Image& img) : img_(img) {}
  Image& image() { return img_; }

  /// A filled disc of radius `r`.
  void FillCircle(Vec2 c, float r, const Paint& paint);
  /// A ring whose stroke of `width` is centred on radius `r`.
  void Ring(Vec2 c, float r, float width, const Paint& paint);
  /// An arc of the circle of radius `r` running from `fromDeg` up to `toDeg` (toDeg >
  /// fromDeg; a span of 360 or more is the whole ring), stroked `width` wide, round caps.
  void Arc(Vec2 c, float r, float width, float fromDeg, float toDeg, const Paint& paint);
  /// A filled ellipse with half-axes `radii`, turned by `angleDeg`.
  void FillEllipse(Vec2 c, Vec2 radii, float angleDeg, const Paint& paint);
  /// A filled rectangle with corners rounded by `radius`.
  void FillRoundRect(Rect r, float radius, const Paint& paint);
  /// The outline of a rounded rectangle, `width` wide, lying inside the rectangle.
  void StrokeRoundRect(Rect r, float radius, float width, const Paint& paint);
  /// A filled polygon with the even-odd rule (4 sub-rows per pixel, exact across a row).
  void FillPolygon(std::span<const Vec2> points, const Paint& paint);
  /// A thick line with round ends (a capsule) from `a` to `b`.
  void Line(Vec2 a, Vec2 b, float width, const Paint& paint);
  /// A thick open polyline through `points`, with round ends and joins.
  void Polyline(std::span<const Vec2> points, float width, const Paint& paint);
  /// A filled regular hexagon with corner radius `r`, turned by `angleDeg` (0: a corner on +x).
  void FillHexagon(Vec2 c, float r, float angleDeg, const Paint& paint);
  /// The outline of that hexagon, `width` wide, lying inside it.
  void StrokeHexagon(Vec2 c, float r, float angleDeg, float width, const Paint& paint);
  /// A soft glow: `color` with a gaussian falloff that reaches zero at `radius`.
  void Glow(Vec2 c, float radius, Color color);
  /// Puts a shadow under everything drawn so far: the picture's alpha, moved by `offset`,
  /// blurred by about `blur` px and tinted `color`. Leave a margin for it.
  void DropShadow(Vec2 offset, float blur, Color color);

  /// Blends `src` over `dst` with its top-left corner at (x, y), times `opacity`.
  static void Over(Image& dst, const Image& src, int x, int y, float opacity = 1);
  /// Multiplies every alpha of `dst` by the alpha of `mask` (same size): clips a layer.
  static void MaskAlpha(Image& dst, const Image& mask);
  /// A copy resized to w x h with an area filter in premultiplied alpha, so shrinking keeps
  /// thin details and transparent pixels do not darken edges.
  static Image Resample(const Image& src, int w, int h);
  /// The smallest rectangle holding every pixel with alpha above zero ({0,0,0,0} if none).
  static Rect AlphaBounds(const Image& img);

 private:
  template <class Sdf>
  void FillSdf(float x0, float y0, float x1, float y1, const Sdf& sdf, const Paint& paint);
  Image& img_;
};

}  // namespace engine
