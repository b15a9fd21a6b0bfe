#include "objects/exploder.h"

#include <allegro5/allegro.h>

#include "objects/item_brick.h"
#include "objects/monster_rules.h"
#include "objects/monster_tables.h"
#include "objects/obj_enemy_bat.h"
#include "objects/obj_enemy_mage.h"
#include "objects/obj_enemy_slime.h"
#include "objects/solid_tile.h"
#include "player/obj_player.h"
#include "shell/assets.h"
#include "shell/play_sound.h"
#include "world/in_view.h"
#include "world/obj_camera.h"
#include "world/tile_size.h"

exploder bombs[bombs_pool];

namespace {

// Tile (ox, oy) is one of the eight around (x, y). Tile numbers are whole, so
// the float comparisons are exact.
bool next_to(float x, float y, float ox, float oy) {
  if (ox == x && oy == y) return false;
  return (ox == x - 1 || ox == x || ox == x + 1) && (oy == y - 1 || oy == y || oy == y + 1);
}

// A 16 x 16 box at (ax, ay) against the 32 x 32 blast box at (bx, by).
bool in_blast(float ax, float ay, float bx, float by) {
  return ax < bx + 32 && bx < ax + 16 && ay < by + 32 && by < ay + 16;
}

// The blast costs 5 hp a frame; only a fall to exactly 0 is the bomb's kill,
// which earns experience and nothing else. Any other fall below 1 is left to
// the monster's own death rule, which pays the full reward.
template <class M>
void blast_monster(M& m, float bx, float by, int k) {
  if (m.destroyed || !in_blast(m.x, m.y, bx, by)) return;
  m.hp -= 5;
  if (m.hp == 0) {
    kill_reward(k, 0);
    m.destroyed = true;
  }
}

// Experience of a bomb kill, before the division by level: the kind's floor-1
// value on every floor, whatever the kind's own reward has grown to there.
constexpr int bomb_k(monster_kind kind) { return monster_values_of(kind, 1).experience; }
constexpr int slime_k = bomb_k(monster_kind::slime);
constexpr int bat_k = bomb_k(monster_kind::bat);
constexpr int mage_k = bomb_k(monster_kind::mage);

}  // namespace

void exploder::generate_location() { solid_tile_place({x, y, destroyed, change_frame, frame}); }

void exploder::draw() {
  const float wx = tile_size * x, wy = tile_size * y;
  if (!in_view(wx, wy)) return;
  if (!destroyed) {
    al_draw_bitmap_region(items, 16, 0, 16, 16, wx - camera.x, wy - camera.y, 0);
  } else if (frame <= 4) {
    al_draw_bitmap_region(explosion, 32 * frame, 0, 32, 32, wx - camera.x - 8, wy - camera.y - 8,
                          0);
  }
}

void exploder::events() {
  const float wx = tile_size * x, wy = tile_size * y;
  // Out of view a bomb is frozen in either state.
  if (!in_view(wx, wy)) return;
  const solid_tile me{x, y, destroyed, change_frame, frame};

  if (!destroyed) {
    solid_tile_block(me, wx, wy);
  } else {
    solid_tile_step(me, 3);
    // Started on each of the four frames of step 1.
    if (frame == 1) play_sound(sfx_explode, false);

    const float bx = wx - 8, by = wy - 8;  // the blast box, 32 x 32
    if (frame >= 2 && frame <= 5) {
      // One pass by index: a neighbour with a higher index runs its first
      // triggered frame in this same frame, a lower one in the next.
      for (int i = 0; i < bombs_pool; i++) {
        if (next_to(x, y, bombs[i].x, bombs[i].y)) bombs[i].destroyed = true;
        if (i < bricks_pool && next_to(x, y, bricks[i].x, bricks[i].y)) bricks[i].destroyed = true;
        if (i < slimes_pool) blast_monster(slimes[i], bx, by, slime_k);
        if (i < bats_pool) blast_monster(bats[i], bx, by, bat_k);
        if (i < mages_pool) blast_monster(mages[i], bx, by, mage_k);
      }
    }
    // Flat damage, no defence, on every triggered frame.
    if (in_blast(player.x, player.y, bx, by) && !player.damage_taken) {
      player.health -= 2;
      player.damage_taken = true;
    }
  }

  // A throw or cast counts like a swing here, unlike for bricks and monsters.
  solid_tile_swing(me, wx, wy, true);
}
