/*
 * Builds a repeatable game state and times work on it, one sample for each pass of the benchmark
 * loop. A run first sets up a floor, which also places the player and the camera, then collects
 * steady-clock milliseconds in a vector that is sorted into counters at the end. The game's
 * globals carry the state between these steps, so the set-up has to come before a frame or a part
 * is drawn.
 */
#include "scene_setup.h"

#include <allegro5/allegro.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include "harness/harness.h"
#include "player/obj_player.h"
#include "shell/assets.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"
#include "world/obj_camera.h"
#include "world/world_globals.h"

namespace bench {

namespace {

// On the real display the drawn commands are only carried out at the flip.
void al_flip_display_if_any() {
  if (al_get_current_display()) al_flip_display();
}

constexpr int view_w = 30, view_h = 17;  // the 480 x 270 view in tiles

// The ground tile whose view holds the most placed objects.
void crowdest_view(int& best_x, int& best_y) {
  // Starting at -1 lets a view without objects still win over the fallback tile 150, 150; on a tie
  // the first tile found stays.
  int best = -1;
  best_x = best_y = 150;
  // The halves are 8 and 15, so centres start at row 9 and column 16, and the count below, 31 by
  // 17 tiles, reads indices 1 to map_window - 1.
  for (int cy = view_h / 2 + 1; cy < map_window - view_h / 2; cy++)
    for (int cx = view_w / 2 + 1; cx < map_window - view_w / 2; cx++) {
      if (keldrum[cx][cy] != tile_walkable || itempos[cx][cy]) continue;
      int n = 0;
      for (int y = cy - view_h / 2; y <= cy + view_h / 2; y++)
        for (int x = cx - view_w / 2; x <= cx + view_w / 2; x++) n += itempos[x][y];
      if (n > best) {
        best = n;
        best_x = cx;
        best_y = cy;
      }
    }
}

}  // namespace

void populated_floor(int floor, long seed) {
  harness::clock_now = seed;
  harness::start_game();
  _floor = floor;
  clear_map_window();
  coordinate = {150, 150};
  app.generate__floor();  // the monsters get this floor's tier
  scene = scene_game;
  int tx, ty;
  crowdest_view(tx, ty);
  player.x = 16.0f * tx;
  player.y = 16.0f * ty;
  camera.x = player.x - 240;  // the player shown at the view's centre
  camera.y = player.y - 135;
}

void game_frame() {
  app.drawScene();
  app.logic_game();
}

void report_times(benchmark::State& state, std::vector<double>& ms) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  // 3000 samples give index 2970; a single sample gives index 0.
  state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  state.counters["max_ms"] = ms.back();
}

void run_frames(benchmark::State& state, int floor) {
  constexpr int frames_per_setup = 300;
  std::vector<double> ms;
  int n = 0;
  populated_floor(floor, 1000000);
  for (auto _ : state) {
    // The 301st pass rebuilds the floor before its frame, and n restarts at 1 because that frame
    // is already the first of the new batch.
    if (n++ == frames_per_setup) {
      state.PauseTiming();
      populated_floor(floor, 1000000);
      n = 1;
      state.ResumeTiming();
    }
    const auto t0 = std::chrono::steady_clock::now();
    game_frame();
    const auto t1 = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  report_times(state, ms);
}

void run_part(benchmark::State& state, int floor, void (*part)()) {
  populated_floor(floor, 1000000);
  std::vector<double> ms;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    part();
    const auto t1 = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  report_times(state, ms);
}

void map_part() {
  app.draw_map_and_collide(keldrum1);
  al_flip_display_if_any();
}

void panel_part() {
  player.draw2();
  al_flip_display_if_any();
}

double peak_memory_mb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024.0;  // ru_maxrss is in kB on Linux
}

}  // namespace bench
