#include "objects/monster_rules.h"

#include <algorithm>

#include "objects/monster_tables.h"
#include "objects/obj_heart.h"
#include "objects/obj_heart_weak.h"
#include "objects/obj_manapotion.h"
#include "platform/rng.h"
#include "player/equipment_tables.h"
#include "player/obj_boomerang.h"
#include "player/obj_inventory.h"
#include "player/obj_magic.h"
#include "player/obj_player.h"
#include "shell/facing_step.h"
#include "shell/floor_row.h"
#include "shell/shell_globals.h"
#include "world/boxes_overlap.h"
#include "world/find_free_tile.h"

void hit_flash_restart(int& damaged_frame, int from) {
  if (damaged_frame >= from) damaged_frame = 0;
}

void hurt_player(int base, bool heed_latch) {
  if (heed_latch && player.damage_taken) return;
  const int defence = player.armor_def + player.endurance;
  player.health -= defence < base ? base - defence : 1;  // every hurt costs at least 1
  // The latch's timer belongs to the player's control, which counts it down.
  player.damage_taken = true;
}

void monster_contact(monster_body m, float w, int n, int base) {
  const bool touching = m.x - 2 < player.x + 16 && player.x < m.x + w + 2 &&
                        m.y - 2 < player.y + 16 && player.y < m.y + w + 2;
  if (!touching) return;
  if (!player.attack) {
    // Exact comparisons on purpose: only an edge exactly 2 px inside pushes,
    // which holds on the 2-pixel grid every mover keeps.
    if (player.y == m.y + w - 2) player.y += 2, m.y -= 2;
    if (player.y + 16 == m.y + 2) player.y -= 2, m.y += 2;
    if (player.x == m.x + w - 2) player.x += 2, m.x -= 2;
    if (player.x + 16 == m.x + 2) player.x -= 2, m.x += 2;
    hurt_player(base);
  } else if (!player.brang_attack) {
    // A swing: the touch hurts the monster on top of the sword's own hit.
    m.hp -= player.strength + player.swd_atk;
    hit_flash_restart(m.damaged_frame, n);
  }
  // A throw or cast running: the touch does nothing to either.
}

void knock_back(float& x, float& y) { step_along(player.sprite_direction, x, y, 2); }

namespace {
// Lays the pickup where the monster died, unless it already lies somewhere.
template <class pickup>
void lay(pickup& p, float x, float y) {
  if (p.off != 1) return;
  p.off = 0;
  p.x = x;
  p.y = y;
}
}  // namespace

void drop_roll(float x, float y) {
  // The same spot always rolls the same number.
  rng_seed(static_cast<unsigned int>(static_cast<int>(x) + static_cast<int>(y)));
  const int r = rng_next() % 10 + 1;
  if (r == 1) lay(heart, x, y);
  if (r == 2 || r == 3) lay(heartw, x, y);
  if (r == 5 || r == 6) lay(manapotion, x, y);
}

int kill_experience(monster_kind kind, int f) { return monster_values_of(kind, f).experience; }

int kill_score(monster_kind kind, int f) { return monster_values_of(kind, f).score; }

void kill_reward(int k, int s) {
  // Play keeps the level at 1 or more; only a hand-edited save brings less,
  // and it then counts as level 1 rather than dividing by zero.
  player.experience += k / std::max(player.level, 1);
  player.score += static_cast<unsigned int>(s);
}

void monster_death(monster_body m, monster_kind kind) {
  if (m.hp >= 1) return;
  if (kind == monster_kind::eye) {
    player.score += static_cast<unsigned int>(kill_score(kind, _floor));
    eyes_destroyed++;
    m.destroyed = true;
    return;
  }
  drop_roll(m.x, m.y);
  m.destroyed = true;
  kill_reward(kill_experience(kind, _floor), kill_score(kind, _floor));
}

void tornado_pull(float& x, float& y) {
  // The equipped sword's magic decides; an index without a row pulls nothing.
  const magic_kind* kind = table_row(magic_kind_table, inventory.wpn_id);
  if (magic.off || !kind || *kind != magic_kind::tornado) return;
  // Uneven on purpose: from the right (below) the pull stops at 16 px past
  // the magic's edge, from the left (above) only at the magic's own edge.
  if (magic.x < x && magic.x + 15 < x - 1) x -= 2;
  if (x < magic.x && x + 1 < magic.x + 1) x += 2;
  if (magic.y < y && magic.y + 15 < y - 1) y -= 2;
  if (y < magic.y && y + 1 < magic.y + 1) y += 2;
}

bool boomerang_hit(monster_body m, float w, int from, bool knock) {
  if (brang.off ||
      !boxes_overlap(brang.x, brang.y, obj_boomerang::size, obj_boomerang::size, m.x, m.y, w, w))
    return false;
  m.hp -= 4 * (player.brang_atk + player.strength);
  hit_flash_restart(m.damaged_frame, from);
  if (knock) knock_back(m.x, m.y);
  // Back in the hand: so one throw hits only the first monster it meets.
  brang.off = true;
  brang.timer = 0;
  return true;
}

void magic_hit(monster_body m, float w, int from) {
  if (magic.off || !boxes_overlap(magic.x, magic.y, 16, 16, m.x, m.y, w, w)) return;
  m.hp -= 8 * player.intelligence;
  hit_flash_restart(m.damaged_frame, from);
}

bool sword_hit_test(float x, float y, float w) {
  const float px = player.x, py = player.y;
  const bool reach = x < px + 32 && px - 16 < x + w && y < py + 32 && py - 16 < y + w;
  if (!reach) return false;
  switch (player.sprite_direction) {
    case facing_up:
      return y + w - 2 < py && x < px + 12 && px < x + w - 4;
    case facing_down:
      return py + 16 < y + 2 && x < px + 12 && px < x + w - 4;
    case facing_left:
      return x + w - 2 < px && y < py + 12 && py < y + w - 4;
    case facing_right:
      return px + 16 < x + 2 && y < py + 12 && py < y + w - 4;
    default:
      return false;
  }
}

bool sword_hit(monster_body m, float w, int n, bool knock) {
  if (!player.attack || player.brang_attack || !sword_hit_test(m.x, m.y, w)) return false;
  m.hp -= player.strength + player.swd_atk;
  if (knock && m.hp > 0) knock_back(m.x, m.y);  // the killing blow leaves it where it stood
  hit_flash_restart(m.damaged_frame, n);
  return true;
}

int hp_tier(monster_kind kind) { return monster_values_of(kind).hp; }

void place_monster(monster_body m, int& frame, int& frame2, monster_kind kind, int n) {
  const int seed = free_tile_seed();  // drawn before the fields are set
  m.hp = hp_tier(kind);
  m.damaged_frame = n + 1;
  m.destroyed = false;
  frame = 0;
  frame2 = 0;
  find_free_tile(seed, m.x, m.y, tile_units::pixels);
}
