#include "objects/obj_enemy_slime.h"

#include <allegro5/allegro.h>

#include "objects/monster_rules.h"
#include "objects/monster_tables.h"
#include "player/obj_player.h"
#include "shell/assets.h"
#include "shell/floor_row.h"
#include "shell/play_sound.h"
#include "world/find_free_tile.h"
#include "world/in_view.h"
#include "world/obj_camera.h"

obj_enemy_slime slimes[slimes_pool];

void obj_enemy_slime::generate_location() {
  const int seed = free_tile_seed();
  hp = hp_tier(monster_kind::slime);
  damaged_frame = flash_steps + 1;  // no flash
  destroyed = false;
  frame = 0;
  frame2 = 0;  // the counters carry over, so the first hop may be short
  find_free_tile(seed, x, y, tile_units::pixels);
}

void obj_enemy_slime::events() {
  if (destroyed || !in_view(x, y)) return;  // out of view a slime is frozen
  const slime_row& row = slime_values[floor_row()];
  const monster_body me{x, y, hp, damaged_frame, destroyed};

  // Sounds on each frame that finds the flash at its first step.
  if (damaged_frame == 0) play_sound("hit.wav", false);
  hit_flash(damaged_frame, change_dframe, flash_steps);
  monster_death(me, monster_kind::slime);  // the rest still runs in the frame of death
  monster_contact(me, monster_size, flash_steps, row.base);

  // The hop: only while the first live column shows, 2 px per axis, so the
  // slime stays on the 2-pixel grid and stops with the boxes touching.
  if (frame2 == 0) {
    if (player.x < x && player.x + 14 < x - 2) x -= 2;
    if (x < player.x && x + 18 < player.x + 2) x += 2;
    if (player.y < y && player.y + 14 < y - 2) y -= 2;
    if (y < player.y && y + 18 < player.y + 2) y += 2;
  }

  tornado_pull(x, y);
  boomerang_hit(me, monster_size, flash_steps, true);  // its flash sounds from the next frame
  magic_hit(me, monster_size, 0);  // the magic holds the slime's flash at its first step

  change_frame2++;
  if (change_frame2 > row.famount) {
    frame2 = frame2 >= 3 ? 0 : frame2 + 1;
    change_frame2 = 0;
  }

  sword_hit(me, monster_size, flash_steps, true);
}

void obj_enemy_slime::draw() {
  ALLEGRO_BITMAP* sheet = *slime_values[floor_row()].sheet;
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
  change_frame++;
  if (change_frame > 3) {
    frame++;
    change_frame = 0;
  }
  draw_shadow(sx + 8, sy + 12, 8, 4);
  if (in_view(x, y)) al_draw_bitmap_region(sheet, frame * 16, 16, 16, 16, sx, sy, 0);
}
