/*
 * Holds the floor's grids and carving state, with two resets: one clears just the window, the
 * other everything plus the camera. Both release the drawn chunks first.
 */
#include "world/world_globals.h"

#include <cstring>

#include "world/map_cache.h"
#include "world/obj_camera.h"

unsigned char keldrum[map_size][map_size];
bool itempos[map_size][map_size];
int gen_code[gen_code_length];
point coordinate;
bool placement_failed;

void clear_map_window() {
  map_cache.release();  // a new floor: its picture is drawn anew when seen
  // The bound is inclusive: 301 of the 999 columns are cleared, and cells past index 300 keep
  // their values.
  for (int x = 0; x <= map_window; x++)
    for (int y = 0; y <= map_window; y++) {
      keldrum[x][y] = tile_solid;
      itempos[x][y] = false;
    }
}

void reset_world_globals() {
  map_cache.release();
  std::memset(keldrum, tile_solid, sizeof keldrum);
  std::memset(itempos, 0, sizeof itempos);
  std::memset(gen_code, 0, sizeof gen_code);
  coordinate = {0, 0};
  placement_failed = false;
  camera.x = 0;
  camera.y = 0;
}
