// The render system: what reaches the renderer, in which order, through the camera, and
// what is left out (culled, inactive, invisible).
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "support/RecordingRenderer.h"

using namespace engine;

namespace {

/// The recording renderer with the textures of the frame's draw calls, in order.
class RecordingRenderer : public testing_support::RecordingRenderer {
 public:
  std::vector<TextureId> Textures() const {
    std::vector<TextureId> t;
    for (auto& c : calls()) t.push_back(c.tex);
    return t;
  }
};

/// A 100 x 100 px sprite at 100 px per unit (1 x 1 world units) on its own fake texture.
Sprite MakeSprite(TextureId tex) {
  Sprite s;
  s.name = "s";
  s.name += std::to_string(tex);
  s.texture = tex;
  s.greyTexture = tex + 100;
  s.uv = {0.f, 0.f, 0.5f, 0.25f};
  s.sizePx = {100, 100};
  return s;
}

class RenderSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 8; ++i) sprites.push_back(MakeSprite(i + 1));
    SceneObject* cam = scene.CreateObject("Camera");
    camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 5;  // 720 px high: 72 px per unit
    camera->backgroundColor = Color::Hex(0x203040);
  }
  SpriteRenderer* Add(int sprite, Vec2 pos, int order = 0) {
    SceneObject* o = scene.CreateObject("S");
    o->transform().localPosition = {pos.x, pos.y, 0};
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = &sprites[size_t(sprite)];
    sr->sortingOrder = order;
    return sr;
  }
  void Render() { system.Render(scene, r); }

  std::vector<Sprite> sprites;
  Scene scene;
  Camera* camera = nullptr;
  RecordingRenderer r;
  RenderSystem system;
};

TEST_F(RenderSystemTest, SortsBySortingOrderThenByEnableOrder) {
  SpriteRenderer* a = Add(0, {0, 0}, 5);
  Add(1, {0, 0}, -1);
  SpriteRenderer* c = Add(2, {0, 0}, 3);
  Add(3, {0, 0}, 3);
  Render();
  EXPECT_EQ(r.Textures(), (std::vector<TextureId>{2, 3, 4, 1}));
  // Re-enabling puts a renderer after the others of its order.
  c->SetEnabled(false);
  c->SetEnabled(true);
  Render();
  EXPECT_EQ(r.Textures(), (std::vector<TextureId>{2, 4, 3, 1}));
  EXPECT_EQ(r.clearColor(), Color::Hex(0x203040));
  // A changed sorting order takes effect in the next frame.
  a->sortingOrder = -5;
  Render();
  EXPECT_EQ(r.Textures(), (std::vector<TextureId>{1, 2, 4, 3}));
  a->sprite = nullptr;
  Render();
  EXPECT_EQ(r.Textures(), (std::vector<TextureId>{2, 4, 3}));
}

TEST_F(RenderSystemTest, CullsWhatTheCameraCannotSeeAndSkipsInactiveOrInvisible) {
  Add(0, {0, 0});
  Add(1, {20, 0});     // far right: view is +-8.9 units wide
  Add(2, {9.3f, 0});   // its left half is inside the view edge (8.89)
  Add(3, {0, -5.6f});  // entirely below (bottom edge -5, half height 0.5)
  Add(4, {0, 0})->gameObject()->SetActive(false);
  Add(5, {0, 0})->color.a = 0;
  SpriteRenderer* rotated = Add(6, {0, 5.6f});  // just above the top edge (5)...
  scene.Destroy(Add(7, {0, 0})->gameObject());
  Render();
  EXPECT_EQ(r.Textures(), (std::vector<TextureId>{1, 3}));
  EXPECT_EQ(system.visibleSprites(), 2);

  rotated->transform().localRotation = 45;  // ...until its turned corner reaches 5.6 - 0.71
  Render();
  EXPECT_EQ(r.Textures(), (std::vector<TextureId>{1, 3, 7}));

  camera->transform().localPosition = {20, 0, 0};  // the camera moves to the far sprite
  Render();
  EXPECT_EQ(r.Textures(), (std::vector<TextureId>{2}));
}

TEST_F(RenderSystemTest, QuadCornersAndUvsGoThroughTheCamera) {
  SpriteRenderer* s = Add(0, {1, 0});
  Render();
  ASSERT_EQ(r.calls().size(), 1u);
  const auto& v = r.calls()[0].corners;  // tl, tr, br, tl, br, bl
  ASSERT_EQ(v.size(), 6u);
  EXPECT_FLOAT_EQ(v[0].x, 640 + 72 - 36);
  EXPECT_FLOAT_EQ(v[0].y, 360 - 36);
  EXPECT_FLOAT_EQ(v[2].x, 640 + 72 + 36);
  EXPECT_FLOAT_EQ(v[2].y, 360 + 36);
  EXPECT_FLOAT_EQ(v[0].u, 0);
  EXPECT_FLOAT_EQ(v[0].v, 0);
  EXPECT_FLOAT_EQ(v[2].u, 0.5f);
  EXPECT_FLOAT_EQ(v[2].v, 0.25f);

  s->flipX = true;
  s->flipY = true;
  Render();
  const auto& f = r.calls()[0].corners;
  // The top-left screen corner now shows the picture's bottom-right.
  float minX = 1e9f;
  for (auto& vx : f) minX = std::min(minX, vx.x);
  for (auto& vx : f)
    if (vx.x == minX && vx.y < 360) {
      EXPECT_FLOAT_EQ(vx.u, 0.5f);
      EXPECT_FLOAT_EQ(vx.v, 0.25f);
    }
}

TEST_F(RenderSystemTest, MaterialsPickBlendAndGreyTexture) {
  Add(0, {0, 0})->material = Material::Additive;
  SpriteRenderer* g = Add(1, {0, 0}, 1);
  g->material = Material::Grey;
  g->color = Color{1, 0, 0, 1};
  Render();
  ASSERT_EQ(r.calls().size(), 2u);
  EXPECT_EQ(r.calls()[0].blend, BlendMode::Additive);
  EXPECT_EQ(r.calls()[0].tex, 1);
  EXPECT_EQ(r.calls()[1].blend, BlendMode::Alpha);
  EXPECT_EQ(r.calls()[1].tex, 102);
  const Vertex& v = r.calls()[1].corners[0];
  EXPECT_EQ(v.r, v.g);  // a red tint comes out grey
  EXPECT_EQ(v.g, v.b);
}

TEST_F(RenderSystemTest, SlicedAndTiledSpritesCoverTheirSize) {
  sprites[0].border[0] = sprites[0].border[1] = sprites[0].border[2] = sprites[0].border[3] = 25;
  SpriteRenderer* sliced = Add(0, {0, 0});
  sliced->drawMode = SpriteRenderer::DrawMode::Sliced;
  sliced->size = {4, 2};
  Render();
  EXPECT_EQ(r.stats().quads, 9);
  float minX = 1e9f, maxX = -1e9f;
  for (auto& v : r.calls()[0].corners) {
    minX = std::min(minX, v.x);
    maxX = std::max(maxX, v.x);
  }
  EXPECT_FLOAT_EQ(maxX - minX, 4 * 72);

  sliced->drawMode = SpriteRenderer::DrawMode::Tiled;
  sliced->size = {2.5f, 1};
  Render();
  EXPECT_EQ(r.stats().quads, 3);
  // The last tile is cut in half, and so is its uv span.
  const auto& v = r.calls()[0].corners;
  ASSERT_EQ(v.size(), 18u);
  EXPECT_FLOAT_EQ(v[12 + 1].u - v[12 + 0].u, 0.25f);
}

TEST_F(RenderSystemTest, MeshSpritesGoThroughTheirTransformAndCullByTheirVertices) {
  SpriteRenderer::LocalMesh mesh;
  auto vert = [](float x, float y, float u, float v, uint8_t a) {
    return Vertex{x, y, 255, 128, 0, a, u, v};
  };
  // A triangle well to the right of the object's origin: the picture's pivot plays no part.
  mesh.verts = {vert(2, 0, 0, 0, 255), vert(3, 0, 1, 0, 255), vert(3, 1, 1, 1, 51)};
  mesh.indices = {0, 1, 2};
  SpriteRenderer* s = Add(0, {1, 0});
  s->drawMode = SpriteRenderer::DrawMode::Mesh;
  s->mesh = &mesh;
  s->color = Color{1, 0.5f, 1, 0.5f};
  s->transform().localScale = {2, 1, 1};
  Render();
  ASSERT_EQ(r.calls().size(), 1u);
  const auto& v = r.calls()[0].corners;
  ASSERT_EQ(v.size(), 3u);
  EXPECT_FLOAT_EQ(v[0].x, 640 + (1 + 2 * 2) * 72);  // scaled, then moved
  EXPECT_FLOAT_EQ(v[2].x, 640 + (1 + 3 * 2) * 72);
  EXPECT_FLOAT_EQ(v[2].y, 360 - 72);
  EXPECT_FLOAT_EQ(v[2].u, 0.5f);  // the picture's corner in the page
  EXPECT_FLOAT_EQ(v[2].v, 0.25f);
  EXPECT_EQ(v[0].g, 64);  // vertex colour times the tint
  EXPECT_EQ(v[0].a, 128);
  EXPECT_EQ(v[2].a, 26);
  const Rect b = s->bounds();
  EXPECT_FLOAT_EQ(b.x, 5);
  EXPECT_FLOAT_EQ(b.w, 2);

  s->transform().localPosition = {5, 0, 0};  // the vertices now lie past the view's edge (8.9)
  Render();
  EXPECT_TRUE(r.calls().empty());
  s->transform().localPosition = {1, 0, 0};
  mesh.Clear();
  Render();
  EXPECT_TRUE(r.calls().empty());
}

TEST_F(RenderSystemTest, WithoutACameraOnlyTheClearHappens) {
  Add(0, {0, 0});
  scene.Destroy(camera->gameObject());
  Render();
  EXPECT_TRUE(r.calls().empty());
  EXPECT_EQ(r.clearColor(), Color::Black());
}

TEST(CameraMapping, WorldAndScreenRoundTrip) {
  Scene scene;
  Camera* cam = scene.CreateObject("Camera")->AddComponent<Camera>();
  cam->transform().localPosition = {10, -4, 0};
  cam->orthographicSize = 8;  // 720 px: 45 px per unit
  const Vec2i screen{1280, 720};
  struct Case {
    Vec2 world, pixel;
  };
  const Case cases[] = {
      {{10, -4}, {640, 360}},          // the centre
      {{11, -4}, {685, 360}},          // one unit right
      {{10, -3}, {640, 315}},          // one unit up is up the screen
      {{10 - 640.f / 45, 4}, {0, 0}},  // top-left corner
  };
  for (const Case& c : cases) {
    Vec2 p = cam->WorldToScreen(c.world, screen);
    EXPECT_NEAR(p.x, c.pixel.x, 1e-3);
    EXPECT_NEAR(p.y, c.pixel.y, 1e-3);
    Vec2 w = cam->ScreenToWorld(c.pixel, screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-4);
    EXPECT_NEAR(w.y, c.world.y, 1e-4);
  }
  Rect view = cam->ViewRect(screen);
  EXPECT_FLOAT_EQ(view.h, 16);
  EXPECT_FLOAT_EQ(view.w, 16 * 1280.f / 720);
  EXPECT_EQ(Camera::main(), cam);
  // A portrait screen keeps the height and narrows the width.
  EXPECT_FLOAT_EQ(cam->ViewRect({720, 1280}).w, 16 * 720.f / 1280);
}

TEST(CameraMapping, MainIsTheEarliestEnabledCamera) {
  Scene scene;
  Camera* a = scene.CreateObject("A")->AddComponent<Camera>();
  Camera* b = scene.CreateObject("B")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), a);
  a->SetEnabled(false);
  EXPECT_EQ(Camera::main(), b);
  a->SetEnabled(true);
  EXPECT_EQ(Camera::main(), b);
  scene.Destroy(b->gameObject());
  EXPECT_EQ(Camera::main(), a);
}

}  // namespace
