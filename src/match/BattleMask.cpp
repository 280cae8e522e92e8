#include "match/BattleMask.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "arena/SnakeMap.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DrawList.h"
#include "match/BoxArea.h"

using engine::Color;
using engine::Vec2;
using LocalMesh = engine::SpriteRenderer::LocalMesh;

namespace {

// The look of the zone. The toxin darkens the floor and lays bright stripes over it, so it
// stands apart by brightness and pattern as well as by its green.
const Color kToxinShade = Color::Hex(0x06140A, 0.5f);
const Color kToxinStripe = Color::Hex(0x7CFF4F, 0.2f);
const Color kEdge = Color::Hex(0xD8FFC4, 0.95f);
const Color kEdgeGlow = Color::Hex(0x7CFF4F, 0.4f);
const Color kNext = Color::Hex(0xFFFFFF, 0.75f);
constexpr float kStripePeriod = 1.2f;  // world units across the stripes
constexpr float kStripeWidth = 0.36f;
constexpr float kEdgeHalfWidth = 0.2f;   // the line fades out over this on either side
constexpr float kGlowWidth = 1.2f;       // the glow beyond the line, into the toxin
constexpr float kNextHalfWidth = 0.05f;  // the dashes' solid core, either side of the circle
constexpr float kNextFade = 0.05f;       // and the fade beyond it
constexpr float kDashLength = 1.f;       // a dash and its gap, each, along the next circle
/// The arena floor's edge lies half a unit beyond the bounds that kill a head.
constexpr float kFloorMargin = 0.5f;

constexpr int kMaxSegments = 160;

/// Enough segments that a circle of radius r strays less than 1 / 50 unit from its chords.
int Segments(float r) {
  return std::clamp(int(std::ceil(16 * std::sqrt(std::max(r, 0.f)))), 48, kMaxSegments);
}

void AddVertex(LocalMesh& m, Vec2 p, Color c) {
  engine::Vertex v{p.x, p.y, 0, 0, 0, 0, 0.5f, 0.5f};
  engine::SetVertexColor(v, c);
  m.verts.push_back(v);
}

void AddQuad(LocalMesh& m, int a, int b, int c, int d) {
  for (int i : {a, b, c, a, c, d}) m.indices.push_back(i);
}

/// Concentric bands round `c`: one ring of vertices per (radius, colour) stop, the colour
/// blending between stops.
void AddRings(LocalMesh& m, const ZoneCircle& c, std::initializer_list<std::pair<float, Color>> stops) {
  const int n = Segments(c.radius);
  const int base = int(m.verts.size());
  for (const auto& [r, col] : stops)
    for (int i = 0; i < n; ++i) {
      const float a = 2 * engine::kPi * float(i) / float(n);
      AddVertex(m, c.center + Vec2{engine::Cos(a), engine::Sin(a)} * std::max(r, 0.f), col);
    }
  for (int ring = 0; ring + 1 < int(stops.size()); ++ring)
    for (int i = 0; i < n; ++i) {
      const int j = (i + 1) % n, in = base + ring * n, out = in + n;
      AddQuad(m, in + i, in + j, out + j, out + i);
    }
}

/// A dashed line along the circle: dashes and gaps of about kDashLength each.
void AddDashes(LocalMesh& m, const ZoneCircle& c, Color col) {
  const int dashes = std::clamp(int(engine::kPi * c.radius / kDashLength), 8, 240);
  const float step = engine::kPi / float(dashes);  // a dash, then a gap of the same angle
  Color clear = col;
  clear.a = 0;
  const float h = kNextHalfWidth, f = kNextFade;
  const std::pair<float, Color> across[] = {{-h - f, clear}, {-h, col}, {h, col}, {h + f, clear}};
  for (int k = 0; k < dashes; ++k) {
    const int base = int(m.verts.size());
    for (float a : {2 * step * float(k), 2 * step * float(k) + step}) {
      const Vec2 dir{engine::Cos(a), engine::Sin(a)};
      for (const auto& [d, cd] : across) AddVertex(m, c.center + dir * (c.radius + d), cd);
    }
    for (int i = 0; i < 3; ++i) AddQuad(m, base + i, base + 4 + i, base + 5 + i, base + 1 + i);
  }
}

/// Diagonal stripes over the rectangle `area`, left out inside the circle. The stripes run
/// along (1, 1); u is the distance along them, w across. Each stripe is cut at the chord of
/// its edge nearer the circle's centre, so no stripe reaches into the circle (the edge's
/// glow covers the sliver that stays bare on the other side).
void AddHatch(LocalMesh& m, const engine::Rect& area, const ZoneCircle& c, Color col) {
  const float s2 = std::sqrt(2.f);
  auto toU = [&](Vec2 p) { return (p.x + p.y) / s2; };
  auto toW = [&](Vec2 p) { return (p.y - p.x) / s2; };
  auto toXY = [&](float u, float w) { return Vec2{(u - w) / s2, (u + w) / s2}; };
  // The u span of the line at w that lies inside the rectangle.
  auto span = [&](float w, float* lo, float* hi) {
    *lo = std::max(w + s2 * area.x, s2 * area.y - w);
    *hi = std::min(w + s2 * (area.x + area.w), s2 * (area.y + area.h) - w);
  };
  const float cu = toU(c.center), cw = toW(c.center);
  const float wMin = toW({area.x + area.w, area.y}), wMax = toW({area.x, area.y + area.h});
  for (int k = int(std::floor(wMin / kStripePeriod)); float(k) * kStripePeriod < wMax; ++k) {
    const float w0 = float(k) * kStripePeriod, w1 = w0 + kStripeWidth;
    float lo0, hi0, lo1, hi1;
    span(w0, &lo0, &hi0);
    span(w1, &lo1, &hi1);
    const float near = std::clamp(cw, w0, w1) - cw;
    const float half = near * near < c.radius * c.radius ? std::sqrt(c.radius * c.radius - near * near) : -1;
    auto piece = [&](float from, float to) {
      const float a0 = std::max(lo0, from), b0 = std::min(hi0, to);
      const float a1 = std::max(lo1, from), b1 = std::min(hi1, to);
      // A stripe whose edge has no span here (at a corner or where it grazes the circle)
      // is left out: cut to the other edge alone it could reach into the circle.
      if (b0 <= a0 || b1 <= a1) return;
      const int base = int(m.verts.size());
      AddVertex(m, toXY(a0, w0), col);
      AddVertex(m, toXY(b0, w0), col);
      AddVertex(m, toXY(b1, w1), col);
      AddVertex(m, toXY(a1, w1), col);
      AddQuad(m, base, base + 1, base + 2, base + 3);
    };
    if (half < 0) {
      piece(-1e9f, 1e9f);
    } else {
      piece(-1e9f, cu - half);
      piece(cu + half, 1e9f);
    }
  }
}

/// The floor's rectangle, where the toxin lies.
engine::Rect ArenaFloor() {
  const float x0 = SnakeMap::MapLeft - kFloorMargin, y0 = SnakeMap::MapBottom - kFloorMargin;
  return {x0, y0, SnakeMap::MapRight + kFloorMargin - x0, SnakeMap::MapTop + kFloorMargin - y0};
}

/// The distance from `c` to the rectangle's farthest corner.
float FarthestCorner(const engine::Rect& r, Vec2 c) {
  float d = 0;
  for (Vec2 p : {r.min(), r.max(), Vec2{r.x, r.y + r.h}, Vec2{r.x + r.w, r.y}})
    d = std::max(d, (p - c).Length());
  return d;
}

bool SameCircle(const ZoneCircle& a, const ZoneCircle& b) {
  return a.radius == b.radius && a.center == b.center;
}

}  // namespace

void BattleMask::Build(const engine::Sprite& white, int order) {
  engine::Scene& scene = *gameObject()->scene();
  auto layer = [&](const char* name, LocalMesh& mesh, int sort) {
    engine::SceneObject* o = scene.CreateObject(name, gameObject());
    auto* sr = o->AddComponent<engine::SpriteRenderer>();
    sr->sprite = &white;
    sr->drawMode = engine::SpriteRenderer::DrawMode::Mesh;
    sr->mesh = &mesh;
    sr->sortingOrder = sort;
    return o;
  };
  vr = layer("Toxin", toxin_, order);
  vc1 = layer("SafeZone", edge_, order + 1);
  vc2 = layer("NextZone", next_, order + 1);
  OnGameOver();
}

void BattleMask::OnGameStart(bool isBattle) {
  for (engine::SceneObject* o : {vr, vc1, vc2})
    if (o) o->SetActive(isBattle);
}

void BattleMask::UIBattleSync(const BoxArea& cc1, const BoxArea& cc2) {
  const ZoneCircle c1 = cc1.Circle(), c2 = cc2.Circle();
  if (!SameCircle(c1, drawn1_)) {
    drawn1_ = c1;
    const engine::Rect floor = ArenaFloor();
    toxin_.Clear();
    // Room for the most a circle can need, so the zone allocates only once while it shrinks:
    // two rings at the most segments, and every stripe in two pieces.
    const size_t stripes = size_t((floor.w + floor.h) / std::sqrt(2.f) / kStripePeriod) + 2;
    toxin_.verts.reserve(2 * size_t(kMaxSegments) + 8 * stripes);
    toxin_.indices.reserve(6 * size_t(kMaxSegments) + 12 * stripes);
    AddRings(toxin_, c1, {{c1.radius, kToxinShade}, {FarthestCorner(floor, c1.center) + 1, kToxinShade}});
    AddHatch(toxin_, floor, c1, kToxinStripe);
    Color clearEdge = kEdge, clearGlow = kEdgeGlow;
    clearEdge.a = clearGlow.a = 0;
    edge_.Clear();
    AddRings(edge_, c1,
             {{c1.radius - kEdgeHalfWidth, clearEdge},
              {c1.radius, kEdge},
              {c1.radius + kEdgeHalfWidth, kEdgeGlow},
              {c1.radius + kEdgeHalfWidth + kGlowWidth, clearGlow}});
  }
  if (!SameCircle(c2, drawn2_)) {
    drawn2_ = c2;
    next_.Clear();
    AddDashes(next_, c2, kNext);
  }
}

void BattleMask::SetNextShown(bool shown) {
  if (vc2) vc2->SetActive(shown);
}

void BattleMask::OnGameOver() {
  for (engine::SceneObject* o : {vr, vc1, vc2})
    if (o) o->SetActive(false);
}
