#include "objects/item_traps.h"

#include <allegro5/allegro.h>

#include "player/obj_player.h"
#include "shell/anim_cycle.h"
#include "shell/assets.h"
#include "world/find_free_tile.h"
#include "world/in_view.h"
#include "world/obj_camera.h"
#include "world/tile_size.h"

item_traps traps[traps_pool];

void item_traps::generate_location() {
  int seed = free_tile_seed();
  frame = 0;  // harmless; change_frame carries over, so rhythms stay in step
  find_free_tile(seed, x, y, tile_units::tiles);
}

void item_traps::events() {
  // Runs wherever the trap is: out of view it keeps its rhythm.
  const float wx = tile_size * x, wy = tile_size * y;
  // Only the 12 x 12 plate inside the 2-pixel rim hurts. The test runs before
  // the switch, so it sees the phase drawn in the frame before.
  if (wx + 2 < player.x + 16 && player.x < wx + 14 && wy + 2 < player.y + 16 &&
      player.y < wy + 14 && !player.damage_taken && frame == 1) {
    player.health -= 1;  // flat, no defence
    player.damage_taken = true;
  }
  if (pace_due(change_frame, 120)) frame = frame == 0 ? 1 : 0;  // each phase lasts 121 frames
}

void item_traps::draw() {
  const float wx = tile_size * x, wy = tile_size * y;
  if (in_view(wx, wy))
    al_draw_bitmap_region(items, 16 * frame + 48, 0, 16, 16, wx - camera.x, wy - camera.y, 0);
}
