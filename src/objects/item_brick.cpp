#include "objects/item_brick.h"

#include <allegro5/allegro.h>

#include "objects/monster_rules.h"
#include "objects/obj_enemy_slime.h"
#include "player/obj_boomerang.h"
#include "player/obj_magic.h"
#include "player/obj_player.h"
#include "shell/assets.h"
#include "shell/play_sound.h"
#include "world/boxes_overlap.h"
#include "world/find_free_tile.h"
#include "world/in_view.h"
#include "world/obj_camera.h"
#include "world/push_out.h"

item_brick bricks[bricks_pool];

void item_brick::generate_location() {
  int seed = free_tile_seed();
  destroyed = false;
  frame = 0;  // change_frame carries over from the last floor on purpose
  find_free_tile(seed, x, y, tile_units::tiles);
}

void item_brick::draw() {
  const float wx = 16 * x, wy = 16 * y;
  if (!destroyed) {
    if (in_view(wx, wy))
      al_draw_bitmap_region(items, 0, 0, 16, 16, wx - camera.x, wy - camera.y, 0);
  } else if (frame <= 4) {
    // Before the view test: a brick frozen at step 1 out of view keeps
    // starting the sound until it comes back.
    if (frame == 1) play_sound("break.wav", false);
    if (in_view(wx, wy))
      al_draw_bitmap_region(brick_destroyed, 16 * frame, 0, 16, 16, wx - camera.x, wy - camera.y,
                            0);
  }
}

void item_brick::events() {
  const float wx = 16 * x, wy = 16 * y;
  // Out of view a brick is frozen in either state.
  if (!in_view(wx, wy)) return;

  if (!destroyed) {
    if (boxes_overlap(player.x, player.y, wx, wy)) push_out(player.x, player.y, wx, wy);
    for (obj_enemy_slime& s : slimes)
      if (boxes_overlap(s.x, s.y, wx, wy)) push_out(s.x, s.y, wx, wy);
    // A resting boomerang counts too: its position is where its flight ended.
    if (wx < brang.x + 12 && brang.x < wx + 16 && wy < brang.y + 12 && brang.y < wy + 16) {
      destroyed = true;
      brang.off = true;
      brang.timer = 0;
    }
    if (boxes_overlap(magic.x, magic.y, wx, wy)) destroyed = true;  // the magic flies on
  } else {
    change_frame++;
    if (change_frame > 2) {
      if (frame <= 5) frame++;
      change_frame = 0;
    }
  }

  // Only a swing breaks a brick; a running throw or cast does not.
  if (player.attack && !player.brang_attack && sword_hit_test(wx, wy, 16)) destroyed = true;
}
