#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiRender.h"

namespace engine {

namespace {

/// Local sprite space (pivot at the origin, y up) to window pixels for one sprite.
struct Placement {
  Vec2 pos;
  float cs, sn, sx, sy;
  Vec2 cam;
  float ppu;
  Vec2 half;  ///< half the screen in pixels
  Vec2 ToWorld(Vec2 l) const {
    float x = l.x * sx, y = l.y * sy;
    return {pos.x + x * cs - y * sn, pos.y + x * sn + y * cs};
  }
  Vec2 ToScreen(Vec2 w) const { return {(w.x - cam.x) * ppu + half.x, half.y - (w.y - cam.y) * ppu}; }
};

/// The largest number of tiles one tiled sprite may emit, so a tiny picture on a huge area
/// cannot flood a frame.
constexpr int kMaxTiles = 4096;

}  // namespace

bool RenderSystem::Emit(const SpriteRenderer& sr, const Camera& cam, Vec2i screen, const Rect& view) {
  const Sprite& sp = *sr.sprite;
  const Transform& t = sr.transform();
  float rot = t.rotation() * kDeg2Rad;
  Vec3 scale = t.lossyScale();
  Placement pl{t.position().xy(),
               engine::Cos(rot),
               engine::Sin(rot),
               scale.x,
               scale.y,
               cam.transform().position().xy(),
               cam.PixelsPerUnit(screen),
               {float(screen.x) * 0.5f, float(screen.y) * 0.5f}};

  const Vec2 sz = sr.LocalSize();
  const Rect local = sr.LocalRect();
  float x0 = local.x, x1 = x0 + local.w;
  float y0 = local.y, y1 = y0 + local.h;

  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (Vec2 c : {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}}) {
    Vec2 w = pl.ToWorld(c);
    minX = std::min(minX, w.x);
    maxX = std::max(maxX, w.x);
    minY = std::min(minY, w.y);
    maxY = std::max(maxY, w.y);
  }
  if (!view.Overlaps({minX, minY, maxX - minX, maxY - minY})) return false;
  if (sr.drawMode == SpriteRenderer::DrawMode::Mesh && !sr.mesh) return false;

  TextureId tex = sr.material == Material::Grey ? sp.greyTexture : sp.texture;
  BlendMode blend = sr.material == Material::Additive ? BlendMode::Additive : BlendMode::Alpha;
  Color color = sr.material == Material::Grey ? Greyed(sr.color) : sr.color;
  // uv v grows downward: the picture's top row is at uv.y.
  float u0 = sp.uv.x, u1 = sp.uv.x + sp.uv.w, vTop = sp.uv.y, vBottom = sp.uv.y + sp.uv.h;

  // One cell of local rectangle [ax, bx] x [ay, by] with uvs [ua, ub] x [va (at ay), vb (at by)].
  auto cell = [&](float ax, float bx, float ay, float by, float ua, float ub, float va, float vb) {
    if (bx - ax <= 0 || by - ay <= 0) return;
    // A flip mirrors the cell about the sprite's centre: its edges trade places and each
    // edge takes the other's uv, so sliced and tiled sprites flip as a whole.
    if (sr.flipX) {
      std::swap(ax, bx);
      ax = x0 + x1 - ax;
      bx = x0 + x1 - bx;
      std::swap(ua, ub);
    }
    if (sr.flipY) {
      std::swap(ay, by);
      ay = y0 + y1 - ay;
      by = y0 + y1 - by;
      std::swap(va, vb);
    }
    Vec2 pos[4], uv[4];
    const Vec2 local[4] = {{ax, by}, {bx, by}, {bx, ay}, {ax, ay}};
    const Vec2 uvs[4] = {{ua, vb}, {ub, vb}, {ub, va}, {ua, va}};
    for (int i = 0; i < 4; ++i) {
      pos[i] = pl.ToScreen(pl.ToWorld(local[i]));
      uv[i] = uvs[i];
    }
    list_.Quad(tex, blend, pos, uv, color);
  };

  switch (sr.drawMode) {
    case SpriteRenderer::DrawMode::Simple:
      cell(x0, x1, y0, y1, u0, u1, vBottom, vTop);
      break;
    case SpriteRenderer::DrawMode::Sliced: {
      float ppu = sp.pixelsPerUnit;
      float L = sp.border[0] / ppu, B = sp.border[1] / ppu, R = sp.border[2] / ppu, T = sp.border[3] / ppu;
      // Borders wider than the drawn size shrink together so the corners still meet.
      float fx = L + R > sz.x && L + R > 0 ? sz.x / (L + R) : 1.f;
      float fy = B + T > sz.y && B + T > 0 ? sz.y / (B + T) : 1.f;
      float du = sp.uv.w / std::max(sp.sizePx.x, 1.f), dv = sp.uv.h / std::max(sp.sizePx.y, 1.f);
      const float xs[4] = {x0, x0 + L * fx, x1 - R * fx, x1};
      const float ys[4] = {y0, y0 + B * fy, y1 - T * fy, y1};
      const float us[4] = {u0, u0 + sp.border[0] * du, u1 - sp.border[2] * du, u1};
      const float vs[4] = {vBottom, vBottom - sp.border[1] * dv, vTop + sp.border[3] * dv, vTop};
      for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
          cell(xs[i], xs[i + 1], ys[j], ys[j + 1], us[i], us[i + 1], vs[j], vs[j + 1]);
      break;
    }
    case SpriteRenderer::DrawMode::Tiled: {
      float tw = sp.sizePx.x / sp.pixelsPerUnit, th = sp.sizePx.y / sp.pixelsPerUnit;
      if (tw <= 0 || th <= 0) break;
      int tiles = 0;
      for (float y = y0; y < y1 && tiles < kMaxTiles; y += th) {
        float yb = std::min(y + th, y1);
        float vb = vBottom - (vBottom - vTop) * (yb - y) / th;
        for (float x = x0; x < x1 && tiles < kMaxTiles; x += tw, ++tiles) {
          float xb = std::min(x + tw, x1);
          cell(x, xb, y, yb, u0, u0 + (u1 - u0) * (xb - x) / tw, vBottom, vb);
        }
      }
      break;
    }
    case SpriteRenderer::DrawMode::Mesh: {
      const SpriteRenderer::LocalMesh& m = *sr.mesh;
      meshVerts_.resize(m.verts.size());
      for (size_t i = 0; i < m.verts.size(); ++i) {
        const Vertex& in = m.verts[i];
        Vertex& out = meshVerts_[i];
        const Vec2 p = pl.ToScreen(pl.ToWorld({in.x, in.y}));
        out = {p.x, p.y, 0, 0, 0, 0, sp.uv.x + sp.uv.w * in.u, sp.uv.y + sp.uv.h * in.v};
        SetVertexColor(out, {color.r * float(in.r) / 255.f, color.g * float(in.g) / 255.f,
                             color.b * float(in.b) / 255.f, color.a * float(in.a) / 255.f});
      }
      list_.Mesh(tex, blend, meshVerts_.data(), int(meshVerts_.size()), m.indices.data(),
                 int(m.indices.size()));
      break;
    }
  }
  return true;
}

void RenderSystem::Render(Scene& scene, Renderer& r) {
  Vec2i screen = r.OutputSize();
  Camera* cam = Camera::main();
  if (cam && cam->scene() != &scene) cam = nullptr;
  r.BeginFrame(cam ? cam->backgroundColor : Color::Black());
  list_.Clear();
  visible_ = 0;

  if (cam) {
    if (SpriteRenderer::registryVersion() != itemsVersion_ || itemsScene_ != &scene) {
      items_.clear();
      for (SpriteRenderer* sr : SpriteRenderer::Active())
        if (sr->scene() == &scene) items_.push_back({sr->sortingOrder, sr->registration(), sr});
      itemsVersion_ = SpriteRenderer::registryVersion();
      itemsScene_ = &scene;
    } else {
      for (Item& it : items_) it.order = it.sprite->sortingOrder;
    }
    // Serials are unique, so this order is total and repeatable without a stable sort's
    // scratch buffer; a frame that changed no order skips the sort.
    auto before = [](const Item& a, const Item& b) {
      return a.order != b.order ? a.order < b.order : a.serial < b.serial;
    };
    if (!std::is_sorted(items_.begin(), items_.end(), before))
      std::sort(items_.begin(), items_.end(), before);
    Rect view = cam->ViewRect(screen);
    for (const Item& it : items_)
      if (it.sprite->sprite && it.sprite->color.a > 0 && Emit(*it.sprite, *cam, screen, view)) ++visible_;
  }

  DrawUi(scene, list_, r, screen);
  list_.Flush(r);
}

}  // namespace engine
