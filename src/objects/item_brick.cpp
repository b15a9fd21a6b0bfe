#include "objects/item_brick.h"

#include <allegro5/allegro.h>

#include "objects/solid_tile.h"
#include "shell/assets.h"
#include "shell/play_sound.h"
#include "world/in_view.h"
#include "world/obj_camera.h"
#include "world/tile_size.h"

item_brick bricks[bricks_pool];

void item_brick::generate_location() { solid_tile_place({x, y, destroyed, change_frame, frame}); }

void item_brick::draw() {
  const float wx = tile_size * x, wy = tile_size * y;
  if (!destroyed) {
    if (in_view(wx, wy))
      al_draw_bitmap_region(items, 0, 0, 16, 16, wx - camera.x, wy - camera.y, 0);
  } else if (frame <= 4) {
    // Before the view test: a brick frozen at step 1 out of view keeps
    // starting the sound until it comes back.
    if (frame == 1) play_sound(sfx_break, false);
    if (in_view(wx, wy))
      al_draw_bitmap_region(brick_destroyed, 16 * frame, 0, 16, 16, wx - camera.x, wy - camera.y,
                            0);
  }
}

void item_brick::events() {
  const float wx = tile_size * x, wy = tile_size * y;
  // Out of view a brick is frozen in either state.
  if (!in_view(wx, wy)) return;
  const solid_tile me{x, y, destroyed, change_frame, frame};

  if (!destroyed) {
    solid_tile_block(me, wx, wy);
  } else {
    solid_tile_step(me, 2);
  }

  // Only a swing breaks a brick; a running throw or cast does not.
  solid_tile_swing(me, wx, wy, false);
}
