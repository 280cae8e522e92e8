// Launch to first frame: the program started as a player starts it, on a fresh data folder
// each time (nothing cached, the store made new), headless and in a window (when a display
// is there; run it under xvfb-run). The figure is the wall time from starting the process
// until it reports its first frame (--startup-time), which covers the loader, the atlas
// painting, the store, the scene and the first frame; the counter first_frame_ms is the
// program's own measure from main().
//
// Run: build/<preset>/bench/startup_bench   (xvfb-run -a ... for the window case)

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

/// Starts the program with `args` on a fresh data folder; the seconds until its report, and
/// its own figure in `reported`. Negative on failure.
double Launch(const std::string& args, double* reported) {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("glowcoil-startup-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  const std::string cmd = std::string(GLOWCOIL_PROGRAM) + " " + args + " --startup-time --data-dir " +
                          data.string() + " 2>/dev/null";
  const auto start = std::chrono::steady_clock::now();
  FILE* out = popen(cmd.c_str(), "r");
  if (!out) return -1;
  char line[256] = {};
  const bool got = std::fgets(line, sizeof line, out) != nullptr;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const int status = pclose(out);
  std::filesystem::remove_all(data);
  if (!got || status != 0 || std::sscanf(line, "{\"first_frame_ms\": %lf}", reported) != 1) return -1;
  return seconds;
}

void Run(benchmark::State& state, const std::string& args) {
  double reportedSum = 0;
  for (auto _ : state) {
    double reported = 0;
    const double seconds = Launch(args, &reported);
    if (seconds < 0) {
      state.SkipWithError(("the program did not report its first frame: glowcoil " + args).c_str());
      return;
    }
    state.SetIterationTime(seconds);
    reportedSum += reported;
  }
  state.counters["first_frame_ms"] = benchmark::Counter(reportedSum, benchmark::Counter::kAvgIterations);
}

void BM_StartHeadless(benchmark::State& state) { Run(state, "--headless"); }
BENCHMARK(BM_StartHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_StartWindow(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display (run under xvfb-run)");
    return;
  }
  Run(state, "");
}
BENCHMARK(BM_StartWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
