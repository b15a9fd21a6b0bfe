// The frame drawn to a memory bitmap, and the floor generation over many
// seeds. Run by bench/run.sh; speed never fails a build or a test.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "harness/harness.h"
#include "player/obj_player.h"
#include "scene_setup.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"
#include "world/obj_camera.h"
#include "world/world_globals.h"

namespace {

void BM_FrameMemory(benchmark::State& state) {
  bench::run_frames(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_FrameMemory)
    ->Arg(9)
    ->Arg(10)
    ->ArgName("floor")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3000);

// The floor change's own steps around the generation (no fade): the player's
// start, the cleared window, then carving and every placement.
void BM_FloorGeneration(benchmark::State& state) {
  constexpr int seeds = 1000;
  harness::start_game();
  _floor = 9;
  std::vector<double> ms;
  double slowest = 0;
  long slowest_seed = 0;
  long seed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    harness::clock_now = 1000000 + seed;
    coordinate = {150, 150};
    player.x = player.y = 2400;
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    clear_map_window();
    app.generate__floor();
    const auto t1 = std::chrono::steady_clock::now();
    const double t = std::chrono::duration<double, std::milli>(t1 - t0).count();
    ms.push_back(t);
    if (t > slowest) {
      slowest = t;
      slowest_seed = harness::clock_now;
    }
    seed = (seed + 1) % seeds;
  }
  bench::report_times(state, ms);
  state.counters["slowest_seed"] = static_cast<double>(slowest_seed);
}
BENCHMARK(BM_FloorGeneration)->Unit(benchmark::kMillisecond)->Iterations(1000);

void BM_MapPartMemory(benchmark::State& state) { bench::run_part(state, 9, bench::map_part); }
BENCHMARK(BM_MapPartMemory)->Unit(benchmark::kMillisecond)->Iterations(2000);

void BM_PanelPartMemory(benchmark::State& state) { bench::run_part(state, 9, bench::panel_part); }
BENCHMARK(BM_PanelPartMemory)->Unit(benchmark::kMillisecond)->Iterations(2000);

}  // namespace

int main(int argc, char** argv) {
  harness::init();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("peak memory (memory-bitmap run): %.1f MB\n", bench::peak_memory_mb());
  return 0;
}
