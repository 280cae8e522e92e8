// Cost of the UI's part of a frame for a HUD-sized canvas (a ten-row leaderboard, buttons,
// a radial cooldown ring, a particle burst) and of picking the target of a tap. The
// counter allocs_per_frame must stay 0: a steady UI frame allocates nothing.

#include <benchmark/benchmark.h>

#include <string>

#include "../tests/support/CountingNew.h"
#include "engine/backend/headless/HeadlessRenderer.h"
#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticles.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRender.h"

namespace {

using namespace engine;

// The match HUD's shape: what the UI draws every frame of a match.
struct Hud {
  Hud() {
    Screen::Set({1920, 1080});
    canvas = Canvas::Create(scene, "Hud");
    SceneObject* root = canvas->gameObject();
    RectTransform* board = RectTransform::Create(root, "Board");
    board->Place({1, 1}, {-10, -10}, {300, 420}, {1, 1});
    board->gameObject()->AddComponent<UiImage>()->color = Color{0, 0, 0, 0.4f};
    for (int i = 0; i < 10; ++i) {
      RectTransform* row = RectTransform::Create(board->gameObject(), "Row" + std::to_string(i));
      row->anchorMin = {0, 1};
      row->anchorMax = {1, 1};
      row->pivot = {0.5f, 1};
      row->sizeDelta = {-10, 38};
      row->SetAnchoredPosition({0, -5 - 40.f * float(i)});
      auto* name = RectTransform::Create(row->gameObject(), "Name")->gameObject()->AddComponent<Text>();
      name->SetText("Player " + std::to_string(i));
      name->alignment = TextAnchor::MiddleLeft;
      auto* score = RectTransform::Create(row->gameObject(), "Score")->gameObject()->AddComponent<Text>();
      score->SetText(std::to_string(1000 - i * 37));
      score->alignment = TextAnchor::MiddleRight;
      score->shadow = true;
    }
    for (int i = 0; i < 5; ++i) {
      RectTransform* b = RectTransform::Create(root, "Button" + std::to_string(i));
      b->Place({0, 0}, {80 + 120.f * float(i), 80}, {100, 100});
      b->gameObject()->AddComponent<UiImage>();
      b->gameObject()->AddComponent<Button>();
    }
    RectTransform* ringRt = RectTransform::Create(root, "Ring");
    ringRt->Place({0.5f, 0}, {0, 120}, {120, 120});
    ring = ringRt->gameObject()->AddComponent<UiImage>();
    ring->type = UiImage::Type::Filled;
    fx = RectTransform::Create(root, "Burst")->gameObject()->AddComponent<UIParticles>();
    fx->lifetimeMin = fx->lifetimeMax = 1e6f;  // keep them alive for a steady count
    fx->Emit(32);
    Frame(0);  // rasterise the labels once
  }
  void Frame(int i) {
    ring->fillAmount = float(i % 100) / 100.f;
    renderer.BeginFrame(Color::Black());
    list.Clear();
    DrawUi(scene, list, renderer, {1920, 1080});
    list.Flush(renderer);
  }
  HeadlessRenderer renderer{Vec2i{1920, 1080}};
  DrawList list;
  Scene scene;
  Canvas* canvas;
  UiImage* ring;
  UIParticles* fx;
};

void BM_UiFrame(benchmark::State& state) {
  Hud hud;
  int i = 0;
  long before = counting_new::Count();
  for (auto _ : state) hud.Frame(++i);
  long allocs = counting_new::Count() - before;
  state.counters["allocs_per_frame"] = double(allocs) / double(state.iterations());
  state.counters["quads"] = hud.renderer.stats().quads;
  state.counters["draw_calls"] = hud.renderer.stats().drawCalls;
}
BENCHMARK(BM_UiFrame);

void BM_UiRaycast(benchmark::State& state) {
  Hud hud;
  EventSystem events(hud.scene);
  float x = 0;
  for (auto _ : state) {
    x = x > 1900 ? 0 : x + 37;
    benchmark::DoNotOptimize(events.Raycast({x, 980}));
  }
}
BENCHMARK(BM_UiRaycast);

}  // namespace

BENCHMARK_MAIN();
