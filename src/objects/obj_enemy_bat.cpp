#include "objects/obj_enemy_bat.h"

#include <allegro5/allegro.h>

#include "objects/monster_draw.h"
#include "objects/monster_rules.h"
#include "objects/monster_tables.h"
#include "player/obj_player.h"
#include "shell/anim_cycle.h"
#include "shell/assets.h"
#include "shell/floor_row.h"
#include "shell/hit_flash.h"
#include "shell/play_sound.h"
#include "world/get_point_distance.h"
#include "world/in_view.h"
#include "world/obj_camera.h"

obj_enemy_bat bats[bats_pool];

namespace {
constexpr float chase_range = 100;  // px between top-left corners; exactly 100 does not chase
}  // namespace

void obj_enemy_bat::generate_location() {
  // The counters carry over from the last floor on purpose.
  place_monster({x, y, hp, damaged_frame, destroyed}, frame, frame2, monster_kind::bat,
                flash_steps);
}

void obj_enemy_bat::events() {
  if (destroyed || !in_view(x, y)) return;  // out of view a bat is frozen
  const monster_row& row = monster_values_of(monster_kind::bat);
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
  if (bat_second_step[floor_row()] && get_point_distance(player.x, player.y, x, y) < chase_range) {
    if (player.x < x && player.x + 15 < x - 1) x -= 1;
    if (x < player.x && x + 1 < player.x + 1) x += 1;
    if (player.y < y && player.y + 15 < y - 1) y -= 1;
    if (y < player.y && y + 1 < player.y + 1) y += 1;
  }

  tornado_pull(x, y);
  // The bat has no flash sound; the boomerang's hit sounds instead.
  if (boomerang_hit(me, monster_size, flash_steps, true)) play_sound(sfx_hit, false);
  magic_hit(me, monster_size, flash_steps);

  anim_cycle(frame2, change_frame2, row.anim_pace);

  sword_hit(me, monster_size, flash_steps, true);
}

void obj_enemy_bat::draw() {
  const monster_look look = small_look(*monster_values_of(monster_kind::bat).sheet);
  if (destroyed) return draw_death(look, x, y, frame, change_frame);
  if (!in_view(x, y)) return;
  const float sx = x - camera.x, sy = y - camera.y;
  draw_live_body(look, frame2, sx, sy);
  draw_hit_overlay(damaged_frame, flash_steps, sx, sy);
}
