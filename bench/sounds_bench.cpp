// The start-up cost of the synthesised sounds: every effect, and each music loop (made on
// its first play). `--wav-dir DIR` also writes every clip there as a WAV file to listen to.

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"
#include "scene/audio/GameMusic.h"
#include "scene/audio/GameSounds.h"

namespace {

void BM_Effects(benchmark::State& state) {
  for (auto _ : state) {
    engine::AudioClips::Clear();
    GameSounds::Build();  // registers every clip lazily; the effects are made here
    for (const std::string& name : GameSounds::Names())
      if (name.rfind("sMusic", 0) != 0)
        benchmark::DoNotOptimize(engine::AudioClips::Get(name)->LoadAudioData());
  }
  engine::AudioClips::Clear();
}
BENCHMARK(BM_Effects)->Unit(benchmark::kMillisecond);

void BM_MusicHall(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(GameMusic::Hall().samples.data());
}
BENCHMARK(BM_MusicHall)->Unit(benchmark::kMillisecond);

void BM_MusicRoom(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(GameMusic::Room().samples.data());
}
BENCHMARK(BM_MusicRoom)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  std::string wavDir;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--wav-dir") == 0) {
      wavDir = argv[i + 1];
      for (int j = i; j + 2 < argc + 1; ++j) argv[j] = argv[j + 2];
      argc -= 2;
      break;
    }
  if (!wavDir.empty()) {
    GameSounds::Build();
    for (const std::string& name : GameSounds::Names())
      if (!engine::WavFile::Write(wavDir + "/" + name + ".wav",
                                  *engine::AudioClips::Get(name)->LoadAudioData()))
        return 1;
    engine::AudioClips::Clear();
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
