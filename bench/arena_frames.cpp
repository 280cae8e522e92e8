// The cost of one simulated arena frame in the scenarios of arena_bench's BM_Frame*, timed
// with a plain steady clock so the same program runs natively and as WebAssembly under node
// (Google Benchmark has no WebAssembly build here): the browser build's arena against the
// desktop's.
//
//   arena_frames [--batches N] [--frames F]
//
// Each scenario is built and warmed up as arena_bench does, then played in N batches of F
// frames (default 15 x 200); one line per scenario gives the median microseconds per frame
// over the batches, the fastest and slowest batch and the mean segment count (the same in
// every build, as the simulation is: a check that both runs did the same work).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ArenaScenarios.h"

namespace {

using arena_scenarios::Scenario;

struct Named {
  const char* name;
  Scenario scenario;
};
constexpr Named kScenarios[] = {{"FrameAllVisible", Scenario::AllVisible},
                                {"FrameStride", Scenario::Stride},
                                {"FrameTenX", Scenario::TenX},
                                {"FrameLong", Scenario::Long}};

/// A whole number from 1 to 100000, or 0 when `text` is not one.
int Count(const char* text) {
  char* end = nullptr;
  const long n = std::strtol(text, &end, 10);
  return end != text && *end == 0 && n >= 1 && n <= 100000 ? int(n) : 0;
}

void Measure(const Named& sc, int batches, int frames) {
  using Clock = std::chrono::steady_clock;
  ArenaRig rig(arena_scenarios::kSeed);
  arena_scenarios::Setup(rig, sc.scenario);
  std::vector<double> usPerFrame;
  usPerFrame.reserve(size_t(batches));
  long segments = 0;
  for (int b = 0; b < batches; ++b) {
    const auto t0 = Clock::now();
    for (int f = 0; f < frames; ++f) {
      rig.Frame();
      segments += arena_scenarios::SegmentCount(rig);
    }
    const double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
    usPerFrame.push_back(us / frames);
  }
  std::sort(usPerFrame.begin(), usPerFrame.end());
  std::printf("%-16s median_us %9.2f  min %9.2f  max %9.2f  segments %ld\n", sc.name,
              usPerFrame[usPerFrame.size() / 2], usPerFrame.front(), usPerFrame.back(),
              segments / (long(batches) * frames));
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  int batches = 15, frames = 200;
  for (int i = 1; i < argc; i += 2) {
    const bool known = std::strcmp(argv[i], "--batches") == 0 || std::strcmp(argv[i], "--frames") == 0;
    const int n = known && i + 1 < argc ? Count(argv[i + 1]) : 0;
    if (n == 0) {
      std::fprintf(stderr,
                   "usage: arena_frames [--batches N] [--frames F] (whole numbers from 1 to 100000)\n");
      return 2;
    }
    (std::strcmp(argv[i], "--batches") == 0 ? batches : frames) = n;
  }
  for (const Named& sc : kScenarios) Measure(sc, batches, frames);
  return 0;
}
