#include "objects/obj_enemy_mage.h"

#include <allegro5/allegro.h>

#include "objects/monster_draw.h"
#include "objects/monster_rules.h"
#include "objects/monster_tables.h"
#include "player/obj_boomerang.h"
#include "player/obj_magic.h"
#include "player/obj_player.h"
#include "shell/anim_cycle.h"
#include "shell/assets.h"
#include "shell/hit_flash.h"
#include "shell/play_sound.h"
#include "world/boxes_overlap.h"
#include "world/get_point_distance.h"
#include "world/in_view.h"
#include "world/obj_camera.h"
#include "world/push_out.h"

obj_enemy_mage mages[mages_pool];

namespace {
constexpr float shot_range = 150;   // px between top-left corners; exactly 150 does not count
constexpr int shot_period = 120;    // a shot on the 121st counted frame
constexpr int shots_per_round = 3;  // then one period of rest
}  // namespace

void obj_enemy_mage::generate_location() {
  // The shot timer and a fireball still out carry over.
  place_monster({x, y, hp, damaged_frame, destroyed}, frame, frame2, monster_kind::mage,
                flash_steps);
}

void obj_enemy_mage::events() {
  if (destroyed) return;
  // A fireball is out while both of its coordinates are non-zero.
  const auto fireball_out = [this] { return fbx != 0 && fby != 0; };
  const auto clear_fireball = [this] { fbx = fby = 0; };
  if (!in_view(x, y)) {
    clear_fireball();  // the one thing that changes out of view
    return;
  }
  const monster_row& row = monster_values_of(monster_kind::mage);
  const monster_body me{x, y, hp, damaged_frame, destroyed};

  if (damaged_frame == 0) play_sound(sfx_hit, false);
  hit_flash(damaged_frame, change_dframe, flash_steps);
  monster_death(me, monster_kind::mage);  // the rest still runs in the frame of death

  // The body blocks the player, attacking or not, and never moves for it.
  if (boxes_overlap(x, y, player.x, player.y)) push_out(player.x, player.y, x, y);

  if (fireball_out()) {
    if (!in_view(fbx, fby)) {
      clear_fireball();
    } else if (boxes_overlap(fbx, fby, player.x, player.y)) {
      clear_fireball();
      hurt_player(row.base, false);  // the fireball hurts through the latch
    }
  }
  if (fireball_out()) {  // homing, 1 px per axis: the player can outrun it
    if (fbx > player.x) fbx -= 1;
    if (fbx < player.x) fbx += 1;
    if (fby > player.y) fby -= 1;
    if (fby < player.y) fby += 1;
  }

  tornado_pull(x, y);
  boomerang_hit(me, monster_size, flash_steps, false);
  // A boomerang stopped by the body above never reaches the fireball.
  if (!brang.off && fireball_out() && boxes_overlap(brang.x, brang.y, 12, 12, fbx, fby, 16, 16)) {
    clear_fireball();
    brang.off = true;
    brang.timer = 0;
  }
  magic_hit(me, monster_size, flash_steps);
  if (!magic.off && fireball_out() && boxes_overlap(magic.x, magic.y, fbx, fby)) clear_fireball();

  if (get_point_distance(player.x, player.y, x, y) < shot_range) {
    if (pace_due(change_frame2, shot_period)) {
      if (frame2 < shots_per_round) {
        frame2++;
        fbx = x;  // a fireball still out starts again at the mage
        fby = y;
      } else {
        frame2 = 0;  // the rest period
      }
    }
  }

  anim_cycle(frame3, change_frame3, row.anim_pace);

  sword_hit(me, monster_size, flash_steps, false);
  if (player.attack && !player.brang_attack && fireball_out() && sword_hit_test(fbx, fby, 16))
    clear_fireball();
}

void obj_enemy_mage::draw() {
  const monster_look look = small_look(*monster_values_of(monster_kind::mage).sheet);
  if (destroyed) return draw_death(look, x, y, frame, change_frame);
  if (!in_view(x, y)) return;
  const float sx = x - camera.x, sy = y - camera.y;
  draw_live_body(look, frame2, sx, sy);
  if (fbx != 0 && fby != 0)
    al_draw_bitmap_region(fireball, frame3 * 16, 0, 16, 16, fbx - camera.x, fby - camera.y, 0);
  draw_hit_overlay(damaged_frame, flash_steps, sx, sy);
}
