// What the arena draws of the battle zone and of its own edge, through the whole game scene
// on the headless platform: the toxin covers the arena outside the safe circle and nothing
// inside it, the circle's edge is drawn all round, the toxin has its stripes, and the floor
// stops at the walls.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "SceneStart.h"
#include "arena/SnakeMap.h"
#include "engine/assets/Atlas.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "match/BattleMask.h"
#include "match/RenderMap.h"
#include "match/SnakeData.h"
#include "match/SnakeGame.h"
#include "scene/GameScene.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

/// The barycentric weights of p in triangle abc; false when p lies outside.
bool Weights(Vec2 p, Vec2 a, Vec2 b, Vec2 c, float w[3]) {
  const float d = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
  if (d == 0) return false;
  w[0] = ((b.y - c.y) * (p.x - c.x) + (c.x - b.x) * (p.y - c.y)) / d;
  w[1] = ((c.y - a.y) * (p.x - c.x) + (a.x - c.x) * (p.y - c.y)) / d;
  w[2] = 1 - w[0] - w[1];
  return w[0] >= 0 && w[1] >= 0 && w[2] >= 0;
}

/// How opaque the layer's mesh draws at world point p: its triangles there composited
/// over each other (0 when it does not reach p or is hidden).
float AlphaAt(const SceneObject* layer, Vec2 p) {
  if (!layer || !layer->activeInHierarchy()) return 0;
  const auto* sr = layer->GetComponent<SpriteRenderer>();
  if (!sr || !sr->mesh || !sr->enabled()) return 0;
  const Vec2 at = sr->transform().position().xy();
  const Vec3 s = sr->transform().lossyScale();
  const auto& m = *sr->mesh;
  float clear = 1;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const Vertex* v[3] = {&m.verts[size_t(m.indices[i])], &m.verts[size_t(m.indices[i + 1])],
                          &m.verts[size_t(m.indices[i + 2])]};
    auto world = [&](const Vertex* q) { return at + Vec2{q->x * s.x, q->y * s.y}; };
    float w[3];
    if (!Weights(p, world(v[0]), world(v[1]), world(v[2]), w)) continue;
    const float a = (w[0] * v[0]->a + w[1] * v[1]->a + w[2] * v[2]->a) / 255.f * sr->color.a;
    clear *= 1 - a;
  }
  return 1 - clear;
}

class ZoneView : public ::testing::Test {
 protected:
  void SetUp() override {
    GameSceneOptions o;
    o.mode = PlayMold::Battle;
    gs = scene_test::Start(app, o, 3);
    app.Step(2);
    game = gs->game;
    ASSERT_NE(game->bMask, nullptr);
    // The arena stands still; the zone, its tween and the fixed steps run on.
    SnakeGame::IsGiftShow = true;
  }
  void TearDown() override { scene_test::End(*game); }
  /// Runs the next shrink stage to its end.
  void Shrink(int trigger, int seconds) {
    game->timeLast = float(trigger) + 0.5f;
    game->timeLastSec = trigger + 1;
    app.StepSeconds(double(seconds) + 1.5);
  }

  testing_support::TestApp app;
  GameScene* gs = nullptr;
  SnakeGame* game = nullptr;
};

}  // namespace

TEST_F(ZoneView, ToxinCoversTheArenaOutsideTheCircleOnlyAndTheEdgeRunsAllRound) {
  BattleMask& mask = *game->bMask;
  for (int stage = 0; stage < 3; ++stage) {
    const ZoneCircle c = game->mapC1.Circle();
    const float r = c.radius;
    struct Probe {
      const char* name;
      Vec2 offset;  // in radii from the centre
      bool toxin;
    } probes[] = {
        {"centre", {0, 0}, false},
        {"inside, towards the box's corner", {0.69f, 0.69f}, false},
        {"inside, near the edge", {0, -0.97f}, false},
        {"the box's corner", {-0.8f, 0.8f}, true},
        {"beyond the edge", {1.05f, 0}, true},
    };
    for (const Probe& p : probes) {
      const Vec2 at = c.center + p.offset * r;
      if (std::fabs(at.x) > SnakeMap::MapRight || std::fabs(at.y) > SnakeMap::MapTop) continue;
      // Outside, the toxin is plain to see; inside, not a stripe of it is drawn.
      if (p.toxin)
        EXPECT_GT(AlphaAt(mask.vr, at), 0.4f) << p.name << ", stage " << stage;
      else
        EXPECT_EQ(AlphaAt(mask.vr, at), 0.f) << p.name << ", stage " << stage;
    }
    int stripes = 0, edge = 0;
    for (int i = 0; i < 36; ++i) {
      const float a = float(i) * 10 * kDeg2Rad;
      const Vec2 dir{std::cos(a), std::sin(a)};
      edge += AlphaAt(mask.vc1, c.center + dir * r) > 0.8f ? 1 : 0;
      // Along a ring in the toxin, some points lie on a stripe and some between.
      for (int k = 0; k < 10; ++k) {
        const Vec2 q = c.center + dir * (r + 2 + 0.13f * float(k));
        if (std::fabs(q.x) < SnakeMap::MapRight && std::fabs(q.y) < SnakeMap::MapTop)
          stripes += AlphaAt(mask.vr, q) > AlphaAt(mask.vr, c.center + dir * (r + 0.01f)) + 0.05f ? 1 : 0;
      }
    }
    EXPECT_EQ(edge, 36) << "stage " << stage;
    EXPECT_GT(stripes, 20) << "stage " << stage;
    Shrink(SnakeGame::ShrinkTrigger[size_t(stage)], SnakeGame::ShrinkTime[size_t(stage)]);
    ASSERT_LT(game->mapC1.Diameter(), 2 * r) << stage;
  }
}

TEST_F(ZoneView, TheNextCircleShowsOnlyWhileTheZoneShrinks) {
  BattleMask& mask = *game->bMask;
  EXPECT_FALSE(mask.vc2->activeInHierarchy());
  game->timeLast = 420.5f;
  game->timeLastSec = 421;
  app.StepSeconds(1);
  ASSERT_TRUE(SnakeGame::IsShrinking());
  ASSERT_TRUE(mask.vc2->activeInHierarchy());
  const ZoneCircle next = game->mapC2.Circle();
  int dashes = 0;
  for (int i = 0; i < 360; ++i) {
    const float a = float(i) * kDeg2Rad;
    dashes += AlphaAt(mask.vc2, next.center + Vec2{std::cos(a), std::sin(a)} * next.radius) > 0.5f ? 1 : 0;
  }
  EXPECT_GT(dashes, 120);  // dashed: about half the way round
  EXPECT_LT(dashes, 240);
  game->GameOver(0.5f, false);
  EXPECT_FALSE(mask.vr->activeInHierarchy());
  EXPECT_FALSE(mask.vc1->activeInHierarchy());
}

TEST_F(ZoneView, TheFloorStopsAtTheWalls) {
  SceneObject* map = app.scene().Find("Arena/Map");
  ASSERT_NE(map, nullptr);
  const auto* rm = map->GetComponent<RenderMap>();
  ASSERT_NE(rm, nullptr);
  const Rect floor = rm->bg->bounds();
  const Rect wall = rm->right->bounds();
  // Beyond the walls' outer edge there is no floor, only the dark background.
  EXPECT_LE(floor.x + floor.w, wall.x + wall.w + 0.2f);
  EXPECT_GE(floor.x + floor.w, SnakeMap::MapRight);
  EXPECT_LE(floor.y + floor.h, SnakeMap::MapTop + 0.5f + 0.2f);
  EXPECT_GE(floor.x, SnakeMap::MapLeft - 0.5f - 0.2f);
}
