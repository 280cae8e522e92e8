// Start-up cost of the art: drawing every picture and packing the atlas, as the game does
// once when it starts.
#include <benchmark/benchmark.h>

#include "engine/assets/Atlas.h"
#include "engine/assets/EmojiRaster.h"
#include "scene/art/GameArt.h"

static void BM_AddGameArtAndBuild(benchmark::State& state) {
  for (auto _ : state) {
    engine::Atlas atlas;
    AddGameArt(atlas);
    bool ok = atlas.Build(4096);
    benchmark::DoNotOptimize(ok);
    state.counters["pageW"] = float(atlas.page().w);
    state.counters["pageH"] = float(atlas.page().h);
  }
}
BENCHMARK(BM_AddGameArtAndBuild)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_EmojiRender64(benchmark::State& state) {
  engine::EmojiRaster emoji;
  for (auto _ : state) benchmark::DoNotOptimize(emoji.Render("\U0001F34E", 64));
}
BENCHMARK(BM_EmojiRender64)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
