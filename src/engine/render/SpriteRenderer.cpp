/*
 * Works out the area a sprite covers and keeps the registry of enabled renderers. LocalSize feeds
 * LocalRect, and bounds carries that rectangle into the world. OnEnable and OnDisable keep index_
 * equal to the renderer's slot in active_, which lets a removal go straight to it.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

Vec2 SpriteRenderer::LocalSize() const {
  if (drawMode != DrawMode::Simple) return size;
  if (!sprite) return {};
  return sprite->sizePx / sprite->pixelsPerUnit;
}

Rect SpriteRenderer::LocalRect() const {
  if (drawMode == DrawMode::Mesh) {
    if (!mesh || mesh->verts.empty()) return {};
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const Vertex& v : mesh->verts) {
      minX = std::min(minX, v.x);
      maxX = std::max(maxX, v.x);
      minY = std::min(minY, v.y);
      maxY = std::max(maxY, v.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
  }
  Vec2 sz = LocalSize();
  Vec2 pivot = sprite ? sprite->pivot : Vec2{0.5f, 0.5f};
  // A 2 x 1 sprite with pivot (0.5, 0) gives {-1, 0, 2, 1}: the pivot sits at the local origin.
  return {-pivot.x * sz.x, -pivot.y * sz.y, sz.x, sz.y};
}

Rect SpriteRenderer::bounds() const {
  const Rect local = LocalRect();
  const Transform& t = transform();
  Vec3 s = t.lossyScale();
  Vec2 p = t.position().xy();
  float r = t.rotation() * kDeg2Rad, cs = engine::Cos(r), sn = engine::Sin(r);
  float x0 = local.x * s.x, x1 = (local.x + local.w) * s.x;
  float y0 = local.y * s.y, y1 = (local.y + local.h) * s.y;
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  for (Vec2 c : corners) {
    float wx = p.x + c.x * cs - c.y * sn, wy = p.y + c.x * sn + c.y * cs;
    // Taking the extremes of all four corners also copes with negative scales, which swap the
    // edges.
    minX = std::min(minX, wx);
    maxX = std::max(maxX, wx);
    minY = std::min(minY, wy);
    maxY = std::max(maxY, wy);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

void SpriteRenderer::OnEnable() {
  serial_ = nextSerial_++;
  index_ = int(active_.size());
  active_.push_back(this);
}

void SpriteRenderer::OnDisable() {
  if (index_ < 0) return;
  // Swap-remove keeps disabling O(1); the render system orders by serial, not by slot.
  SpriteRenderer* last = active_.back();
  active_[size_t(index_)] = last;
  last->index_ = index_;
  active_.pop_back();
  // This comes last because, when this renderer is itself the last one, the line setting
  // last->index_ has just written to it.
  index_ = -1;
  // Counted up rather than lowering nextSerial_, so an enable and a disable cannot cancel out in
  // registryVersion.
  ++removals_;
}

}  // namespace engine
