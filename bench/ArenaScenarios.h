#pragma once
// The arena frame scenarios that both frame-time programs measure: arena_bench (Google
// Benchmark, native) and arena_frames (a plain steady-clock loop that also runs as
// WebAssembly under node, where Google Benchmark is not available).

#include "../tests/arena/ArenaRig.h"

namespace arena_scenarios {

/// Frames played after the set-up, before any timing, so pools, regions and waves settle.
constexpr int kWarmupFrames = 600;

/// The seed every scenario's rig starts from.
constexpr uint64_t kSeed = 20261223;

inline int SegmentCount(const ArenaRig& rig) {
  int n = 0;
  for (const SnakeObj* s : rig.snakes) n += int(s->bodies.size());
  return n;
}

/// AllVisible: an Endless wave, every snake in view. Stride: the same wave seen by a camera at
/// the centre, hidden snakes on their stride frames only. TenX: ten Endless waves at once.
/// Long: the Endless wave with every snake 500 segments long.
enum class Scenario { AllVisible, Stride, TenX, Long };

/// Builds `sc` on a fresh rig and plays its warm-up.
inline void Setup(ArenaRig& rig, Scenario sc) {
  const int waves = sc == Scenario::TenX ? 10 : 1;
  if (sc == Scenario::TenX) {
    SnakeObj::WarmPool(400, 512);
    SnakeFood::WarmPool(16384);
  }
  for (int w = 0; w < waves; ++w) rig.BuildWave(SnakeItems::TurnEndless.at(0));
  if (sc == Scenario::Stride) rig.allVisible = false;
  if (sc == Scenario::Long) {
    for (SnakeObj* s : rig.snakes) {
      s->maxBodyLen = 100000;
      if (s->bodies.size() < 500) s->AddBody(int(500 - s->bodies.size()));
    }
  }
  rig.Frames(kWarmupFrames);
  if (sc == Scenario::Long) {
    // Keep every snake at 500 while measuring: the ones reborn meanwhile are topped up.
    for (SnakeObj* s : rig.snakes)
      if (s->bodies.size() < 500) s->AddBody(int(500 - s->bodies.size()));
    rig.Frames(60);
  }
}

}  // namespace arena_scenarios
