#pragma once
// Shared helpers of the game's art files: a sketch drawn in design units on an enlarged
// canvas and shrunk at the end (extra anti-aliasing for small detailed pictures), and the
// groups of pictures each art file adds.

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/assets/Atlas.h"
#include "engine/assets/Painter.h"

namespace engine {
class EmojiSource;
}

namespace art {

using engine::Color;
using engine::Image;
using engine::Paint;
using engine::Rect;
using engine::Vec2;

/// Pixels per unit of the UI pictures.
inline constexpr float kUiPpu = 100;

/// A colour from 0xRRGGBB with an optional alpha.
inline Color Hex(uint32_t rgb, float a = 1) { return Color::Hex(rgb, a); }
inline Paint Solid(uint32_t rgb, float a = 1) { return Paint::Solid(Color::Hex(rgb, a)); }

/// A picture of `size` px drawn in design units (`design` units across) on a canvas
/// `factor` times larger, then shrunk with an area filter.
class Sketch {
 public:
  Sketch(int size, float design, int factor = 2)
      : size_(size),
        k_(float(size * factor) / design),
        img_(Image::Make(size * factor, size * factor)),
        p_(img_) {}

  void Circle(Vec2 c, float r, const Paint& paint) { p_.FillCircle(c * k_, r * k_, S(paint)); }
  void Ring(Vec2 c, float r, float w, const Paint& paint) { p_.Ring(c * k_, r * k_, w * k_, S(paint)); }
  void Arc(Vec2 c, float r, float w, float from, float to, const Paint& paint) {
    p_.Arc(c * k_, r * k_, w * k_, from, to, S(paint));
  }
  void Ellipse(Vec2 c, Vec2 radii, float deg, const Paint& paint) {
    p_.FillEllipse(c * k_, radii * k_, deg, S(paint));
  }
  void RoundRect(Rect r, float radius, const Paint& paint) { p_.FillRoundRect(R(r), radius * k_, S(paint)); }
  void StrokeRoundRect(Rect r, float radius, float w, const Paint& paint) {
    p_.StrokeRoundRect(R(r), radius * k_, w * k_, S(paint));
  }
  void Line(Vec2 a, Vec2 b, float w, const Paint& paint) { p_.Line(a * k_, b * k_, w * k_, S(paint)); }
  void Polyline(std::initializer_list<Vec2> pts, float w, const Paint& paint) {
    p_.Polyline(Pts(pts), w * k_, S(paint));
  }
  void Polyline(const std::vector<Vec2>& pts, float w, const Paint& paint) {
    p_.Polyline(Pts(pts), w * k_, S(paint));
  }
  void Polygon(std::initializer_list<Vec2> pts, const Paint& paint) { p_.FillPolygon(Pts(pts), S(paint)); }
  void Polygon(const std::vector<Vec2>& pts, const Paint& paint) { p_.FillPolygon(Pts(pts), S(paint)); }
  void Hexagon(Vec2 c, float r, float deg, const Paint& paint) {
    p_.FillHexagon(c * k_, r * k_, deg, S(paint));
  }
  void Glow(Vec2 c, float r, Color color) { p_.Glow(c * k_, r * k_, color); }
  void Shadow(Vec2 offset, float blur, Color color) { p_.DropShadow(offset * k_, blur * k_, color); }
  /// The canvas itself, for layers and masks (in canvas pixels, not design units).
  Image& canvas() { return img_; }
  float unit() const { return k_; }
  /// The finished picture at its final size.
  Image Done() const { return engine::Painter::Resample(img_, size_, size_); }

 private:
  Paint S(Paint p) const {
    p.p0 = p.p0 * k_;
    p.p1 = p.p1 * k_;
    return p;
  }
  Rect R(Rect r) const { return {r.x * k_, r.y * k_, r.w * k_, r.h * k_}; }
  template <class C>
  std::vector<Vec2> Pts(const C& pts) const {
    std::vector<Vec2> out;
    out.reserve(pts.size());
    for (Vec2 p : pts) out.push_back(p * k_);
    return out;
  }

  int size_;
  float k_;
  Image img_;
  engine::Painter p_;
};

/// Points of a regular star (alternating outer and inner radius) starting straight up.
std::vector<Vec2> StarPoints(Vec2 c, float outer, float inner, int points);
/// A heart shape centred on `c`, `size` wide.
void Heart(Sketch& s, Vec2 c, float size, const Paint& paint);
/// The gold coin, `size` px (food, HUD label and toast use the same drawing).
Image CoinPicture(int size);
/// Adds a picture drawn on a square canvas whose centre is the sprite's origin, cropped to
/// what it draws (keeping the origin inside) with the pivot set so it still sits on that
/// centre. Eyes and mouths use it so they land on the head's centre.
void AddCentred(engine::Atlas& atlas, const std::string& name, const Image& img, float ppu);

/// Adds a 9-sliced UI picture with `border` px kept at its size on every side.
void AddSliced(engine::Atlas& atlas, const char* name, Image img, float border);
/// A rounded panel of `size` px: a vertical gradient from `top` to `bottom` (at `alpha`), a
/// border line and a faint inner rim.
Image Panel(int size, float radius, uint32_t top, uint32_t bottom, uint32_t line, float alpha);

/// The groups of pictures, one per art file.
void AddFoodArt(engine::Atlas& atlas, engine::EmojiSource& emoji);
void AddSnakeArt(engine::Atlas& atlas);
void AddArenaArt(engine::Atlas& atlas);
void AddUiArt(engine::Atlas& atlas);
void AddPropArt(engine::Atlas& atlas);
void AddDailyArt(engine::Atlas& atlas);

}  // namespace art
