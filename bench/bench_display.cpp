// The start-up to the first frame and the frame on a real 480 x 270 display
// (under Xvfb), with the pictures loaded after the display so they are video
// bitmaps, as in the game; then the frame in a window twice that size.
// Skipped without a DISPLAY.
#include <allegro5/allegro.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "harness/harness.h"
#include "platform/obj_window.h"
#include "platform/platform.h"
#include "scene_setup.h"
#include "shell/assets.h"
#include "shell/obj_main.h"

namespace {

bool display_ready = false;

// The real seams, except the clock (so floors repeat from a seed) and the
// message boxes (nobody answers them).
void bench_seams() {
  platform = platform_real();
  platform.clock = [] { return harness::clock_now; };
  platform.message_box = [](const char*, const char*, const char*, int) { return 0; };
}

// run's own steps up to its first frame: start values, the set-up with the
// window and every asset, the first floor, the first frame.
void BM_StartUp(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no DISPLAY");
    return;
  }
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    app.start_values();
    if (app.allegro_init() == -1) {
      state.SkipWithError("the set-up failed");
      return;
    }
    app.generate__floor();
    app.drawScene();
    app.MainLoop();
    const auto t1 = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  // The harness's reset targets its screen: here that is the window.
  harness::screen = al_get_backbuffer(display);
  display_ready = true;
}
BENCHMARK(BM_StartUp)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FrameDisplay(benchmark::State& state) {
  if (!display_ready) {
    state.SkipWithError("no display");
    return;
  }
  bench::run_frames(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_FrameDisplay)
    ->Arg(9)
    ->Arg(10)
    ->ArgName("floor")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3000);

void BM_MapPartDisplay(benchmark::State& state) {
  if (!display_ready) {
    state.SkipWithError("no display");
    return;
  }
  bench::run_part(state, 9, bench::map_part);
}
BENCHMARK(BM_MapPartDisplay)->Unit(benchmark::kMillisecond)->Iterations(2000);

void BM_PanelPartDisplay(benchmark::State& state) {
  if (!display_ready) {
    state.SkipWithError("no display");
    return;
  }
  bench::run_part(state, 9, bench::panel_part);
}
BENCHMARK(BM_PanelPartDisplay)->Unit(benchmark::kMillisecond)->Iterations(2000);

// The window at a size of the player's choosing, as its resize event would
// set it; false when the window did not take it.
bool window_size(int w, int h) {
  if (!al_resize_display(display, w, h)) return false;
  game_window.resized();
  return al_get_display_width(display) == w && al_get_display_height(display) == h;
}

// The same frame in a window twice the start size: drawn on the window's
// 480 x 270 canvas and laid on the window doubled by each flip.
void BM_FrameDisplay2x(benchmark::State& state) {
  if (!display_ready) {
    state.SkipWithError("no display");
    return;
  }
  if (!window_size(2 * obj_window::picture_w, 2 * obj_window::picture_h) || !game_window.scaled) {
    state.SkipWithError("the window did not take twice its size");
    window_size(obj_window::picture_w, obj_window::picture_h);
    return;
  }
  harness::screen = game_window.canvas;
  bench::run_frames(state, static_cast<int>(state.range(0)));
  window_size(obj_window::picture_w, obj_window::picture_h);
  harness::screen = al_get_backbuffer(display);
}
BENCHMARK(BM_FrameDisplay2x)
    ->Arg(9)
    ->Arg(10)
    ->ArgName("floor")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3000);

}  // namespace

int main(int argc, char** argv) {
  if (chdir(KELDRUM_GAME_DIR) != 0) return 1;
  bench_seams();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("peak memory (start-up and display frames): %.1f MB\n", bench::peak_memory_mb());
  if (display_ready) app.destroy();
  return 0;
}
