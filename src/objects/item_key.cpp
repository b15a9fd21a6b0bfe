/*
 * Puts a key on a free tile, draws it while it lies in view, and adds it to the player's count on
 * touch.
 */
#include "objects/item_key.h"

#include <allegro5/allegro.h>

#include "player/obj_player.h"
#include "shell/assets.h"
#include "world/boxes_overlap.h"
#include "world/find_free_tile.h"
#include "world/in_view.h"
#include "world/obj_camera.h"
#include "world/tile_size.h"

item_key keys[keys_pool];

void item_key::generate_location() {
  int seed = free_tile_seed();
  destroyed = false;
  // Filled in whole tiles; draw and events scale by tile_size.
  find_free_tile(seed, x, y, tile_units::tiles);
}

void item_key::draw() {
  const float wx = tile_size * x, wy = tile_size * y;
  if (!destroyed && in_view(wx, wy))
    al_draw_bitmap_region(items, 32, 0, 16, 16, wx - camera.x, wy - camera.y, 0);
}

void item_key::events() {
  // Taken by touch wherever it lies.
  if (!destroyed && boxes_overlap(player.x, player.y, tile_size * x, tile_size * y)) {
    player.collected_keys++;
    // Without this the key would count again every frame of the overlap.
    destroyed = true;
  }
}
