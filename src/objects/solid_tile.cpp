/*
 * Works on the caller's own fields: solid_tile is passed by value but holds references, so a write
 * to t lands in the bomb or brick itself. Blocking and swinging only set destroyed; stepping alone
 * advances frame.
 */
#include "objects/solid_tile.h"

#include "objects/monster_rules.h"
#include "objects/obj_enemy_slime.h"
#include "player/obj_boomerang.h"
#include "player/obj_magic.h"
#include "player/obj_player.h"
#include "shell/anim_cycle.h"
#include "world/boxes_overlap.h"
#include "world/find_free_tile.h"
#include "world/push_out.h"
#include "world/tile_size.h"

void solid_tile_place(solid_tile t) {
  const int seed = free_tile_seed();  // drawn before the fields are set
  t.destroyed = false;
  t.frame = 0;
  // Stores tile units, while the functions below take wx and wy in world pixels, so the caller
  // converts.
  find_free_tile(seed, t.x, t.y, tile_units::tiles);
}

void solid_tile_block(solid_tile t, float wx, float wy) {
  if (boxes_overlap(player.x, player.y, wx, wy)) push_out(player.x, player.y, wx, wy);
  // The whole pool is tested, dead slimes included.
  for (obj_enemy_slime& s : slimes)
    if (boxes_overlap(s.x, s.y, wx, wy)) push_out(s.x, s.y, wx, wy);
  // A resting boomerang counts too: its position is where its flight ended.
  if (boxes_overlap(brang.x, brang.y, obj_boomerang::size, obj_boomerang::size, wx, wy, tile_size,
                    tile_size)) {
    t.destroyed = true;
    brang.off = true;
    brang.timer = 0;
  }
  if (boxes_overlap(magic.x, magic.y, wx, wy)) t.destroyed = true;  // the magic flies on
}

void solid_tile_step(solid_tile t, int pace) {
  // pace_due stands first, so it is called even after the last step; frame 5 still passes and
  // becomes 6, where it stays.
  if (pace_due(t.change_frame, pace) && t.frame <= 5) t.frame++;
}

void solid_tile_swing(solid_tile t, float wx, float wy, bool any_attack) {
  if (player.attack && (any_attack || !player.brang_attack) && sword_hit_test(wx, wy, tile_size))
    t.destroyed = true;
}
