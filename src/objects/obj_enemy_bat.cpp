#include "objects/obj_enemy_bat.h"

#include <allegro5/allegro.h>

#include "objects/monster_rules.h"
#include "objects/monster_tables.h"
#include "player/obj_player.h"
#include "shell/assets.h"
#include "shell/floor_row.h"
#include "shell/play_sound.h"
#include "world/find_free_tile.h"
#include "world/get_point_distance.h"
#include "world/in_view.h"
#include "world/obj_camera.h"

obj_enemy_bat bats[bats_pool];

namespace {
constexpr float chase_range = 100;  // px between top-left corners; exactly 100 does not chase
}  // namespace

void obj_enemy_bat::generate_location() {
  const int seed = free_tile_seed();
  hp = hp_tier(monster_kind::bat);
  damaged_frame = flash_steps + 1;  // no flash
  destroyed = false;
  frame = 0;
  frame2 = 0;  // the counters carry over from the last floor on purpose
  find_free_tile(seed, x, y, tile_units::pixels);
}

void obj_enemy_bat::events() {
  if (destroyed || !in_view(x, y)) return;  // out of view a bat is frozen
  const bat_row& row = bat_values[floor_row()];
  const monster_body me{x, y, hp, damaged_frame, destroyed};

  hit_flash(damaged_frame, change_dframe, flash_steps);
  monster_death(me, monster_kind::bat);  // the rest still runs in the frame of death
  monster_contact(me, monster_size, flash_steps, row.base);

  // The chase stops once the boxes touch.
  if (get_point_distance(player.x, player.y, x, y) < chase_range) {
    if (player.x < x && player.x + 15 < x - 1) x -= 1;
    if (x < player.x && x + 17 < player.x + 1) x += 1;
    if (player.y < y && player.y + 15 < y - 1) y -= 1;
    if (y < player.y && y + 17 < player.y + 1) y += 1;
  }
  // The upper floors' second step is uneven on purpose: from the left (from
  // above) it flies on into the player until the contact push shoves it.
  if (row.second_step && get_point_distance(player.x, player.y, x, y) < chase_range) {
    if (player.x < x && player.x + 15 < x - 1) x -= 1;
    if (x < player.x && x + 1 < player.x + 1) x += 1;
    if (player.y < y && player.y + 15 < y - 1) y -= 1;
    if (y < player.y && y + 1 < player.y + 1) y += 1;
  }

  tornado_pull(x, y);
  // The bat has no flash sound; the boomerang's hit sounds instead.
  if (boomerang_hit(me, monster_size, flash_steps, true)) play_sound("hit.wav", false);
  magic_hit(me, monster_size, flash_steps);

  change_frame2++;
  if (change_frame2 > row.anim_limit) {
    frame2 = frame2 >= 3 ? 0 : frame2 + 1;
    change_frame2 = 0;
  }

  sword_hit(me, monster_size, flash_steps, true);
}

void obj_enemy_bat::draw() {
  ALLEGRO_BITMAP* sheet = *bat_values[floor_row()].sheet;
  const float sx = x - camera.x, sy = y - camera.y;
  if (!destroyed) {
    if (!in_view(x, y)) return;
    draw_shadow(sx + 8, sy + 12, 8, 4);
    al_draw_bitmap_region(sheet, frame2 * 16, 0, 16, 16, sx, sy, 0);
    if (damaged_frame < flash_steps)
      al_draw_bitmap_region(damaged, damaged_frame * 16, 0, 16, 16, sx, sy, 0);
    return;
  }
  if (frame >= 4) return;
  // The death animation runs in the drawing, in view or not.
  change_frame++;
  if (change_frame > 3) {
    frame++;
    change_frame = 0;
  }
  draw_shadow(sx + 8, sy + 12, 8, 4);
  if (in_view(x, y)) al_draw_bitmap_region(sheet, frame * 16, 16, 16, 16, sx, sy, 0);
}
