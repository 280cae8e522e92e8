/*
 * Turns a sprite, or a plain colour when there is none, into quads or a triangle fan for the draw
 * list. Populate picks the texture, uvs and blend mode once, then branches on the type: one quad
 * for a simple image, up to nine for a sliced one, and a cut quad or a fan for a filled one.
 * Positions grow upward while uv rows grow downward, so each path flips the vertical axis when it
 * pairs the two.
 */
#include "engine/ui/UiImage.h"

#include <cmath>

#include "engine/assets/Atlas.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void UiImage::SetSprite(std::string_view atlasName) { sprite = &Atlas::Main().Get(atlasName); }

void UiImage::SetNativeSize() {
  if (!sprite) return;
  if (auto* rt = rectTransform()) {
    rt->SetWidth(sprite->sizePx.x);
    rt->SetHeight(sprite->sizePx.y);
  }
}

Rect UiImage::AspectRect(const Rect& r) const {
  if (!preserveAspect || !sprite || sprite->sizePx.x <= 0 || sprite->sizePx.y <= 0 || r.w <= 0 || r.h <= 0)
    return r;
  float aspect = sprite->sizePx.x / sprite->sizePx.y;
  // The rectangle is wider than the sprite, so height limits the fit. A square sprite in a 200 by
  // 100 rectangle becomes 100 wide and moves 50 to the right.
  if (r.w / r.h > aspect) {
    float w = r.h * aspect;
    return {r.x + (r.w - w) * 0.5f, r.y, w, r.h};
  }
  float h = r.w / aspect;
  return {r.x, r.y + (r.h - h) * 0.5f, r.w, h};
}

void UiImage::Populate(UiDrawContext& ctx, const UiMatrix& m, const Rect& rect, Color c) {
  if (c.a <= 0) return;
  TextureId tex = 0;
  Rect uv{0, 0, 1, 1};
  if (sprite) {
    // The grey texture is swapped in under the same uvs, and a sprite without one falls back to
    // its normal texture.
    tex = material == Material::Grey && sprite->greyTexture ? sprite->greyTexture : sprite->texture;
    uv = sprite->uv;
  }
  BlendMode blend = BlendFor(material);
  switch (type) {
    case Type::Simple:
      EmitQuad(ctx, m, AspectRect(rect), uv, tex, blend, c);
      return;
    case Type::Sliced:
      PopulateSliced(ctx, m, rect, c, tex, blend);
      return;
    case Type::Filled:
      break;
  }
  float f = Mathf::Clamp01(fillAmount);
  if (f <= 0) return;
  Rect r = AspectRect(rect);
  if (fillMethod == FillMethod::Radial360) {
    PopulateRadial(ctx, m, r, uv, c, tex, blend);
    return;
  }
  // A bar: cut the rectangle and its uvs at the same share.
  Rect part = r, puv = uv;
  if (fillMethod == FillMethod::Horizontal) {
    part.w = r.w * f;
    puv.w = uv.w * f;
    // Filling from the right moves both origins by the part cut away: at 0.25 of a 100 wide bar,
    // the quad is 25 wide and starts at 75, and its uvs start three quarters across.
    if (fillOrigin == 1) {
      part.x = r.x + r.w - part.w;
      puv.x = uv.x + uv.w - puv.w;
    }
  } else {
    part.h = r.h * f;
    puv.h = uv.h * f;
    if (fillOrigin == 1) {
      part.y = r.y + r.h - part.h;  // filled from the top: uv top stays
    } else {
      puv.y = uv.y + uv.h - puv.h;  // filled from the bottom: uv rows near the bottom
    }
  }
  EmitQuad(ctx, m, part, puv, tex, blend, c);
}

void UiImage::PopulateSliced(UiDrawContext& ctx, const UiMatrix& m, const Rect& r, Color c, TextureId tex,
                             BlendMode blend) {
  if (!sprite || (sprite->border[0] + sprite->border[1] + sprite->border[2] + sprite->border[3]) <= 0) {
    EmitQuad(ctx, m, r, sprite ? sprite->uv : Rect{0, 0, 1, 1}, tex, blend, c);
    return;
  }
  const Sprite& s = *sprite;
  float l = s.border[0], b = s.border[1], rt = s.border[2], t = s.border[3];
  // A rectangle smaller than its borders shrinks the borders in proportion.
  if (l + rt > r.w && l + rt > 0) {
    // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5. The middle
    // column is then left with no width and the loop below skips it.
    float k = r.w / (l + rt);
    l *= k;
    rt *= k;
  }
  if (b + t > r.h && b + t > 0) {
    float k = r.h / (b + t);
    b *= k;
    t *= k;
  }
  const float xs[4] = {r.x, r.x + l, r.x + r.w - rt, r.x + r.w};
  const float ys[4] = {r.y, r.y + b, r.y + r.h - t, r.y + r.h};
  float pw = s.sizePx.x > 0 ? s.uv.w / s.sizePx.x : 0, ph = s.sizePx.y > 0 ? s.uv.h / s.sizePx.y : 0;
  // The uv cuts use the sprite's full borders, not the shrunk l and rt, so a squeezed corner still
  // shows its whole picture instead of a cropped one.
  const float us[4] = {s.uv.x, s.uv.x + s.border[0] * pw, s.uv.x + s.uv.w - s.border[2] * pw,
                       s.uv.x + s.uv.w};
  // uv rows grow downward: the bottom edge of the rectangle is the last uv row.
  const float vs[4] = {s.uv.y + s.uv.h, s.uv.y + s.uv.h - s.border[1] * ph, s.uv.y + s.border[3] * ph,
                       s.uv.y};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      if (cell.w <= 0 || cell.h <= 0) continue;
      // vs falls as j rises, so the cell's upper edge, vs[j + 1], is the smaller v and the height
      // comes out positive.
      Rect cuv{us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]};
      EmitQuad(ctx, m, cell, cuv, tex, blend, c);
    }
}

void UiImage::PopulateRadial(UiDrawContext& ctx, const UiMatrix& m, const Rect& r, const Rect& uv, Color c,
                             TextureId tex, BlendMode blend) {
  // Work in the rectangle mapped to the square [-1, 1]^2 so the sweep reaches the corners
  // at 45 degree steps whatever the rectangle's shape.
  static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
  float dir = fillClockwise ? -1.f : 1.f;
  float remaining = Mathf::Clamp01(fillAmount) * 360.f;
  float angle = kStart[std::clamp(fillOrigin, 0, 3)];
  // A full turn needs the most room: the centre, the start edge, four corners and the end point
  // make 7. Those give 5 triangles, hence the 15 indices below.
  Vec2 pts[7];
  int n = 0;
  auto edge = [](float deg) {
    float rad = deg * kDeg2Rad;
    Vec2 d{engine::Cos(rad), engine::Sin(rad)};
    // Dividing by the larger component pushes the direction out to the square's border: 45
    // degrees, about (0.71, 0.71), becomes (1, 1). The clamp trims rounding error.
    float k = std::max(std::fabs(d.x), std::fabs(d.y));
    return Vec2{Mathf::Clamp(d.x / k, -1.f, 1.f), Mathf::Clamp(d.y / k, -1.f, 1.f)};
  };
  pts[n++] = {0, 0};
  pts[n++] = edge(angle);
  float step = 45;  // every start edge is half way between two corners
  // Adds a point at each corner the sweep passes. For half a turn, 180 drops to 135 and then 45,
  // which gives two corners, and the last 45 degrees lead to the end point on the opposite edge.
  while (remaining > step) {
    angle += dir * step;
    remaining -= step;
    pts[n++] = edge(angle);
    step = 90;
  }
  pts[n++] = edge(angle + dir * remaining);

  Vertex verts[7];
  int idx[15];
  for (int i = 0; i < n; ++i) {
    float fx = (pts[i].x + 1) * 0.5f, fy = (pts[i].y + 1) * 0.5f;
    Vec2 p = m.Apply({r.x + fx * r.w, r.y + fy * r.h});
    verts[i].x = p.x;
    verts[i].y = p.y;
    verts[i].u = uv.x + fx * uv.w;
    verts[i].v = uv.y + (1 - fy) * uv.h;
    SetVertexColor(verts[i], c);
  }
  int k = 0;
  for (int i = 1; i + 1 < n; ++i) {
    idx[k++] = 0;
    idx[k++] = i;
    idx[k++] = i + 1;
  }
  ctx.list.Mesh(tex, blend, verts, n, idx, k);
}

}  // namespace engine
