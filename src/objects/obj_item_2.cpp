/*
 * Places the second sack on a free tile and leaves drawing and events to the shared sack code,
 * under sack_second.
 */
#include "objects/obj_item_2.h"

#include "objects/treasure_sack.h"
#include "world/find_free_tile.h"

obj_item_2 item2;

void obj_item_2::generate_location() {
  int seed = free_tile_seed();
  off = 0;
  timer = 0;
  find_free_tile(seed, x, y, tile_units::pixels);
}

void obj_item_2::draw() { sack_draw(x, y, off, timer, itemtext, sack_second); }

void obj_item_2::events() { sack_events(x, y, off, timer, sack_second); }
