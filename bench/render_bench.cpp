// Frame cost of a crowded match view through the headless renderer's batching: the
// player's snake several hundred segments long, ten snakes round it, a screen of food and
// the glowing remains of four of them, with the whole HUD on top. "Render" measures the
// render system alone (sorting, culling, batching the arena and the UI); "Frame" a whole
// frame (simulation, views, HUD, render). The counters give the draw calls, quads and
// world sprites of the frame; the draw calls are what a real window pays per frame.
// With --battle the same view is staged in a Battle, with the zone's layers drawn.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "arena/SnakeObj.h"
#include "engine/assets/Atlas.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/device/MainLoop.h"
#include "engine/render/RenderSystem.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/EventSystem.h"
#include "match/SnakeGame.h"
#include "scene/GameScene.h"

namespace {

using namespace engine;

/// The match the view is staged in (--battle: a Battle).
PlayMold gMode = PlayMold::Endless;

struct Crowded {
  Crowded() {
    Prefs::Install(std::make_unique<MemoryStore>());
    Random::InitState(7);
    GameSceneOptions o;
    o.crowded = true;
    o.mode = gMode;
    BuildGameScene(scene, o);
    events = std::make_unique<EventSystem>(scene);
    Atlas::Main().Upload(platform.renderer());
    MainLoopOptions lo;
    loop = std::make_unique<MainLoop>(platform, scene, lo);
    // Three seconds in: the four snakes fell at 1.5 s and their remains have hatched.
    for (int i = 0; i < 180; ++i) loop->Step();
  }
  HeadlessPlatform platform{{1280, 720}};
  Scene scene;
  std::unique_ptr<EventSystem> events;
  std::unique_ptr<MainLoop> loop;
};

Crowded& View() {
  static Crowded c;
  return c;
}

void Report(benchmark::State& state, Crowded& c) {
  const RenderStats& s = c.platform.renderer().stats();
  state.counters["draw_calls"] = s.drawCalls;
  state.counters["quads"] = s.quads;
  state.counters["triangles"] = s.triangles;
  state.counters["text_draws"] = s.textDraws;
  state.counters["world_sprites"] = c.loop->renderSystem().visibleSprites();
  SnakeGame* g = SnakeGame::Ins();
  state.counters["player_segments"] = g && g->character ? double(g->character->bodies.size()) : 0;
}

void BM_RenderCrowdedView(benchmark::State& state) {
  Crowded& c = View();
  RenderSystem& rs = c.loop->renderSystem();
  for (auto _ : state) {
    rs.Render(c.scene, c.platform.renderer());
    c.platform.renderer().EndFrame();
  }
  Report(state, c);
}
BENCHMARK(BM_RenderCrowdedView)->Unit(benchmark::kMicrosecond);

void BM_FrameCrowdedView(benchmark::State& state) {
  Crowded& c = View();
  for (auto _ : state) c.loop->Step();
  Report(state, c);
}
BENCHMARK(BM_FrameCrowdedView)->Unit(benchmark::kMicrosecond)->Iterations(120);

}  // namespace

int main(int argc, char** argv) {
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--battle")
      gMode = PlayMold::Battle;
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
