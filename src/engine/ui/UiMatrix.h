#pragma once
// A 2D affine map used by the UI layout: local rectangle units to canvas units, and canvas
// units to window pixels. Small and by value, so layout walks can pass it down the tree.

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

/// x' = a x + c y + tx, y' = b x + d y + ty.
struct UiMatrix {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The map that applies `inner` first, then this one.
  constexpr UiMatrix operator*(const UiMatrix& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  /// The inverse map; false (and `out` untouched) when the map collapses (a zero scale).
  bool Invert(UiMatrix* out) const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return false;
    float id = 1.f / det;
    *out = {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    return true;
  }
  /// Translate, then rotate by `degrees` counter-clockwise, then scale (applied to points in
  /// the reverse order: scale first).
  static UiMatrix TRS(Vec2 t, float degrees, Vec2 s) {
    float r = degrees * kDeg2Rad;
    float cs = engine::Cos(r), sn = engine::Sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
};

}  // namespace engine
