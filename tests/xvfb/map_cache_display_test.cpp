// On a real display, the map drawn from the floor's cached chunk bitmaps
// against the map drawn cell by cell: the same state is drawn both ways and
// the two back buffers are compared pixel by pixel. On memory bitmaps the two
// are identical (tests/world/map_cache_test.cpp); under Mesa's software
// renderer the half-transparent drawing over some chunks (the floor tint, the
// panel's bands) rounds one level in 255 differently, which no eye can see.
// This test holds the difference to that one level and reports how many
// pixels it touches. Run under an X server (map_cache_display_test.sh).
#include <allegro5/allegro.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "harness/harness.h"
#include "platform/platform.h"
#include "scene_setup.h"
#include "shell/assets.h"
#include "shell/obj_main.h"
#include "world/map_cache.h"

namespace {

std::vector<unsigned char> back_buffer() {
  ALLEGRO_BITMAP* bb = al_get_backbuffer(display);
  ALLEGRO_LOCKED_REGION* r =
      al_lock_bitmap(bb, ALLEGRO_PIXEL_FORMAT_ABGR_8888, ALLEGRO_LOCK_READONLY);
  std::vector<unsigned char> px(480 * 270 * 4);
  for (int y = 0; y < 270; y++)
    std::memcpy(&px[y * 480 * 4], static_cast<unsigned char*>(r->data) + y * r->pitch, 480 * 4);
  al_unlock_bitmap(bb);
  return px;
}

// The picture of the frame after `warm` frames of play on a populated floor.
std::vector<unsigned char> picture(int floor, long seed, int warm, bool cached) {
  bench::populated_floor(floor, seed);
  for (int i = 0; i < warm; i++) bench::game_frame();
  map_cache.enabled = cached;
  app.draw_game();  // the drawing pass's game block, without its flip
  std::vector<unsigned char> px = back_buffer();
  map_cache.enabled = true;
  return px;
}

// Keeps a picture as a PPM file for a person to look at.
void save_ppm(const char* file, const std::vector<unsigned char>& px) {
  std::FILE* f = std::fopen(file, "wb");
  if (!f) return;
  std::fprintf(f, "P6 480 270 255\n");
  for (size_t i = 0; i < px.size(); i += 4) std::fwrite(&px[i], 1, 3, f);
  std::fclose(f);
}

}  // namespace

int main() {
  platform = platform_real();
  platform.clock = [] { return harness::clock_now; };
  platform.message_box = [](const char*, const char*, const char*, int) { return 0; };
  app.start_values();
  if (app.allegro_init() == -1) {
    std::puts("FAIL: no display (run under an X server)");
    return 1;
  }
  harness::screen = al_get_backbuffer(display);
  picture(9, 1000000, 1, true);  // the renderer's first drawing, left out

  int passed = 0, failed = 0;
  for (int floor : {1, 3, 9, 10})
    for (int warm : {0, 45, 120}) {
      const auto cached = picture(floor, 1000000 + floor, warm, true);
      const auto plain = picture(floor, 1000000 + floor, warm, false);
      long diff = 0;
      int worst = 0;
      for (size_t i = 0; i < cached.size(); i += 4) {
        bool differs = false;
        for (int c = 0; c < 3; c++) {  // red, green, blue: what is shown
          int d = std::abs(int(cached[i + c]) - int(plain[i + c]));
          worst = std::max(worst, d);
          differs |= d != 0;
        }
        diff += differs;
      }
      if (worst <= 1) {
        passed++;
        std::printf("ok - floor %d after %d frames: %ld pixels one level apart at most\n", floor,
                    warm, diff);
      } else {
        failed++;
        char name[64];
        std::snprintf(name, sizeof name, "/tmp/map_cache_%d_%d_cached.ppm", floor, warm);
        save_ppm(name, cached);
        std::snprintf(name, sizeof name, "/tmp/map_cache_%d_%d_plain.ppm", floor, warm);
        save_ppm(name, plain);
        std::printf("FAIL: floor %d after %d frames: %ld pixels differ, by up to %d levels\n",
                    floor, warm, diff, worst);
      }
    }
  app.destroy();
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed ? 1 : 0;
}
