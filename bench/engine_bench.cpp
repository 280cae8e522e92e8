// Cost of one frame of the engine: the headless loop with an empty scene, and 5000 sprites
// through the render system, the draw list and the counting renderer.
#include <benchmark/benchmark.h>

#include "engine/assets/Atlas.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/device/MainLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

static void BM_EmptySceneFrame(benchmark::State& state) {
  HeadlessPlatform platform;
  Scene scene;
  MainLoop loop(platform, scene, {});
  for (auto _ : state) loop.Step();
  state.counters["drawCalls"] = platform.renderer().stats().drawCalls;
}
BENCHMARK(BM_EmptySceneFrame);

static void BM_Sprites5000Frame(benchmark::State& state) {
  Atlas atlas;
  atlas.Add("a", Image::Make(32, 32, Color::White()));
  atlas.Add("b", Image::Make(64, 64, Color::White()));
  atlas.Build();
  HeadlessPlatform platform;
  atlas.Upload(platform.renderer());
  Scene scene;
  Camera* cam = scene.CreateObject("Camera")->AddComponent<Camera>();
  cam->orthographicSize = 30;
  Rng rng(7);
  for (int i = 0; i < 5000; ++i) {
    SceneObject* o = scene.CreateObject("S");
    // Most sprites in view, some outside so culling has work to do.
    o->transform().localPosition = {rng.Range(-70.f, 70.f), rng.Range(-40.f, 40.f), 0};
    o->transform().localRotation = rng.Range(0.f, 360.f);
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = atlas.Find(i % 2 ? "a" : "b");
    sr->sortingOrder = rng.Range(0, 4);
    sr->material = i % 50 == 0 ? Material::Additive : Material::Default;
  }
  MainLoop loop(platform, scene, {});
  for (auto _ : state) loop.Step();
  const RenderStats& s = platform.renderer().stats();
  state.counters["drawCalls"] = s.drawCalls;
  state.counters["quads"] = s.quads;
  state.counters["visible"] = loop.renderSystem().visibleSprites();
}
BENCHMARK(BM_Sprites5000Frame);

BENCHMARK_MAIN();
