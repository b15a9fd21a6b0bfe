#include "objects/obj_enemy_slime.h"

#include <allegro5/allegro.h>

#include "objects/monster_draw.h"
#include "objects/monster_rules.h"
#include "objects/monster_tables.h"
#include "player/obj_player.h"
#include "shell/anim_cycle.h"
#include "shell/assets.h"
#include "shell/hit_flash.h"
#include "shell/play_sound.h"
#include "world/in_view.h"
#include "world/obj_camera.h"

obj_enemy_slime slimes[slimes_pool];

void obj_enemy_slime::generate_location() {
  // The counters carry over, so the first hop may be short.
  place_monster({x, y, hp, damaged_frame, destroyed}, frame, frame2, monster_kind::slime,
                flash_steps);
}

void obj_enemy_slime::events() {
  if (destroyed || !in_view(x, y)) return;  // out of view a slime is frozen
  const monster_row& row = monster_values_of(monster_kind::slime);
  const monster_body me{x, y, hp, damaged_frame, destroyed};

  // Sounds on each frame that finds the flash at its first step.
  if (damaged_frame == 0) play_sound(sfx_hit, false);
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

  anim_cycle(frame2, change_frame2, row.anim_pace);

  sword_hit(me, monster_size, flash_steps, true);
}

void obj_enemy_slime::draw() {
  const monster_look look = small_look(*monster_values_of(monster_kind::slime).sheet);
  if (destroyed) return draw_death(look, x, y, frame, change_frame);
  if (!in_view(x, y)) return;
  const float sx = x - camera.x, sy = y - camera.y;
  draw_live_body(look, frame2, sx, sy);
  draw_hit_overlay(damaged_frame, flash_steps, sx, sy);
}
