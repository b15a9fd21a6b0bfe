// On a real display, the game scene drawn the fast way (the map from its
// cached chunks, the sheets packed into one atlas, the sprites held in
// batches, the panel's bands in one call each) against the plain way (the
// map cell by cell, a texture per sheet, every sprite and line on its own):
// the same state is drawn both ways and the back buffers are compared pixel
// by pixel. On memory bitmaps the fast way is identical by the headless
// tests. Mesa's software renderer picks, per 64 x 64 tile, between an 8-bit
// fast path and its full path for half-transparent drawing, and that choice
// follows how the drawing was batched; with `--exact` the fast path is
// switched off (LP_PERF=no_rast_linear, set by the script) and the pictures
// must be equal, otherwise they may differ by one level in 255.
// Run under an X server (fast_drawing_display_test.sh).
#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "platform/platform.h"
#include "player/panel_band.h"
#include "scene_setup.h"
#include "shell/assets.h"
#include "shell/held_drawing.h"
#include "shell/music.h"
#include "shell/obj_main.h"
#include "world/map_cache.h"

namespace {

using harness::picture;

picture back_buffer() { return harness::grab(al_get_backbuffer(display)); }

// Red, green or blue (c = 0, 1, 2) of a grabbed pixel.
int channel(std::uint32_t pixel, int c) { return (pixel >> (8 * c)) & 0xff; }

// The picture of the frame after `warm` frames of play on a populated floor.
picture game_picture(int floor, long seed, int warm) {
  bench::populated_floor(floor, seed);
  for (int i = 0; i < warm; i++) bench::game_frame();
  app.draw_game();  // the drawing pass's game block, without its flip
  return back_buffer();
}

// Keeps a picture as a PPM file for a person to look at.
void save_ppm(const std::string& file, const picture& px) {
  std::FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) return;
  std::fprintf(f, "P6 480 270 255\n");
  for (std::uint32_t p : px) {
    const unsigned char rgb[3] = {static_cast<unsigned char>(channel(p, 0)),
                                  static_cast<unsigned char>(channel(p, 1)),
                                  static_cast<unsigned char>(channel(p, 2))};
    std::fwrite(rgb, 1, 3, f);
  }
  std::fclose(f);
}

int passed = 0, failed = 0;

void compare(const std::string& what, const picture& fast, const picture& plain, int allowed) {
  long diff = 0;
  int worst = 0;
  for (size_t i = 0; i < fast.size(); i++) {
    bool differs = false;
    for (int c = 0; c < 3; c++) {  // red, green, blue: what is shown
      const int d = std::abs(channel(fast[i], c) - channel(plain[i], c));
      worst = std::max(worst, d);
      differs |= d != 0;
    }
    diff += differs;
  }
  if (worst <= allowed) {
    passed++;
    std::printf("ok - %s: %ld pixels differ, by %d levels at most\n", what.c_str(), diff, worst);
    return;
  }
  failed++;
  std::string name = "/tmp/fast_drawing_" + std::to_string(passed + failed);
  save_ppm(name + "_fast.ppm", fast);
  save_ppm(name + "_plain.ppm", plain);
  std::printf("FAIL: %s: %ld pixels differ, by up to %d levels (%s_*.ppm)\n", what.c_str(), diff,
              worst, name.c_str());
}

// Stripes of every shade, for the bands to blend over.
void busy_background() {
  for (int x = 0; x < 480; x++)
    al_draw_line(x + 0.5f, 0, x + 0.5f, 270, al_map_rgb(x % 256, (3 * x) % 256, 255 - x % 256), 1);
}

void compare_bands(int allowed) {
  busy_background();
  for (int y = 0; y < 56; y++) al_draw_line(0, y, 480, y, al_map_rgba_f(0, 0, y / 100.0f, 0.5f), 1);
  for (int y = 0; y < 33; y++)
    al_draw_line(0, 238 + y, 480, 238 + y, al_map_rgba_f(0, 0, y / 100.0f, 0.5f), 1);
  const picture lines = back_buffer();
  busy_background();
  draw_panel_band(0, 56);
  draw_panel_band(238, 33);
  compare("the panel's bands in one call each", back_buffer(), lines, allowed);
}

struct scene_case {
  int floor, warm;
};
constexpr scene_case cases[] = {{1, 0},  {1, 45},  {3, 0},  {3, 45},  {3, 120}, {9, 0},
                                {9, 45}, {9, 120}, {10, 0}, {10, 45}, {10, 120}};

}  // namespace

int main(int argc, char** argv) {
  const bool exact = argc > 1 && std::strcmp(argv[1], "--exact") == 0;
  const int allowed = exact ? 0 : 1;
  platform = platform_real();
  platform.clock = [] { return harness::clock_now; };
  platform.message_box = [](const char*, const char*, const char*, int) { return 0; };
  app.start_values();
  if (app.allegro_init() == -1) {
    std::puts("FAIL: no display (run under an X server)");
    return 1;
  }
  harness::screen = al_get_backbuffer(display);
  game_picture(9, 1000000, 1);  // the renderer's first drawing, left out

  std::vector<picture> fast;
  for (scene_case c : cases) fast.push_back(game_picture(c.floor, 1000000 + c.floor, c.warm));

  // The plain way: every sheet a texture of its own, no cache, no holding.
  music_stop();
  release_assets();
  if (!load_assets(false)) {
    std::puts("FAIL: the pictures could not be loaded again");
    return 1;
  }
  map_cache.enabled = false;
  hold_sprite_runs = false;
  for (size_t i = 0; i < std::size(cases); i++) {
    const scene_case c = cases[i];
    compare("floor " + std::to_string(c.floor) + " after " + std::to_string(c.warm) + " frames",
            fast[i], game_picture(c.floor, 1000000 + c.floor, c.warm), allowed);
  }
  compare_bands(allowed);

  app.destroy();
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed ? 1 : 0;
}
