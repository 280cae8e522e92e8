/*
 * Paints three pictures into the main atlas in code, then builds a camera and the sprites that
 * show them. The pictures must be added and packed first, because a sprite renderer is given a
 * pointer into the atlas. The moving pair hangs under one parent whose component sets position and
 * rotation in each update, so the sprites themselves need no motion code.
 */
#include "scene/TestScene.h"

#include <cmath>

#include "engine/assets/Atlas.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

/// White picture whose alpha is `coverage(x, y)` for pixel centres in -1..1.
template <class F>
Image Coverage(int size, F coverage) {
  Image img = Image::Make(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // For 128 pixels the centres run from -0.9921875 to 0.9921875, evenly about 0.
      float u = (float(x) + 0.5f) / float(size) * 2 - 1, v = (float(y) + 0.5f) / float(size) * 2 - 1;
      img.Blend(x, y, Color::White(), coverage(u, v));
    }
  return img;
}

void AddArt(Atlas& atlas) {
  const int n = 128;
  float px = 2.f / float(n);  // one pixel in -1..1 units, for a one-pixel anti-aliased edge
  atlas.Add(kTestDisc, Coverage(n, [px](float u, float v) {
              // The distance inside the rim, in pixels, is the alpha: half a pixel inside gives
              // 0.5, one or more gives 1, and outside gives 0.
              return Mathf::Clamp01((1 - std::sqrt(u * u + v * v)) / px);
            }));
  atlas.Add(kTestRounded, Coverage(n, [px](float u, float v) {
              // Signed distance to a square of half-side 1 with corners rounded by 0.3.
              float r = 0.3f, qx = std::fabs(u) - (1 - r), qy = std::fabs(v) - (1 - r);
              float out =
                  std::sqrt(std::max(qx, 0.f) * std::max(qx, 0.f) + std::max(qy, 0.f) * std::max(qy, 0.f));
              // Negative inside, 0 on the edge: the centre gives -1, the middle of a side 0, and
              // the square's corner about 0.12, which is cut away.
              float d = out + std::min(std::max(qx, qy), 0.f) - r;
              return Mathf::Clamp01(-d / px);
            }));
  atlas.Add(kTestGlow, Coverage(n, [](float u, float v) {
              float t = Mathf::Clamp01(1 - std::sqrt(u * u + v * v));
              // Squaring softens the falloff: halfway out the alpha is 0.25, not 0.5.
              return t * t;
            }));
  atlas.Build();
}

/// Circles the origin and spins, so a running window visibly moves.
class TestOrbit : public Component {
 public:
  void Update() override {
    angle_ += Time::deltaTime * 60;
    // angle_ stays in degrees; only the sine and cosine need radians.
    float r = angle_ * kDeg2Rad;
    transform().localPosition = {engine::Cos(r) * 2.2f, engine::Sin(r) * 2.2f, 0};
    transform().localRotation = angle_ * 2;
  }

 private:
  float angle_ = 0;
};

SpriteRenderer* AddSprite(Scene& scene, const char* name, const char* sprite, Vec2 pos, Color color,
                          SceneObject* parent = nullptr) {
  SceneObject* o = scene.CreateObject(name, parent);
  o->transform().localPosition = {pos.x, pos.y, 0};
  auto* sr = o->AddComponent<SpriteRenderer>();
  sr->sprite = &Atlas::Main().Get(sprite);
  sr->color = color;
  return sr;
}

}  // namespace

void BuildTestScene(Scene& scene) {
  AddArt(Atlas::Main());

  SceneObject* cam = scene.CreateObject("Main Camera");
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographicSize = 5;
  camera->backgroundColor = Color::Hex(kTestBackground);

  AddSprite(scene, "Rounded", kTestRounded, {-3.5f, 0}, Color::Hex(kTestRoundedColor));
  AddSprite(scene, "Disc", kTestDisc, {3.5f, 0}, Color::Hex(kTestDiscColor));
  SpriteRenderer* grey = AddSprite(scene, "GreyDisc", kTestDisc, {3.5f, -3}, Color::Hex(kTestDiscColor));
  grey->material = Material::Grey;

  SceneObject* orbit = scene.CreateObject("Orbit");
  orbit->AddComponent<TestOrbit>();
  // Body and glow sit at the parent's origin, so they share its orbit and spin.
  SpriteRenderer* body = AddSprite(scene, "Body", kTestRounded, {0, 0}, Color::Hex(0xE83F6F), orbit);
  body->sortingOrder = 1;
  body->transform().localScale = {0.6f, 0.6f, 1};
  SpriteRenderer* glow = AddSprite(scene, "Glow", kTestGlow, {0, 0}, Color::Hex(0x6AD8FF, 0.9f), orbit);
  glow->material = Material::Additive;
  glow->sortingOrder = 2;
  glow->transform().localScale = {2.2f, 2.2f, 1};
}
