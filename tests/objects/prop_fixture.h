#pragma once
// A quiet world for the props: every pool moved far from the test tiles, the
// camera at the origin, the weapons at rest out of the way and the player
// away from everything until a test puts it somewhere.
#include "harness/harness.h"
#include "objects/exploder.h"
#include "objects/item_brick.h"
#include "objects/item_key.h"
#include "objects/item_traps.h"
#include "objects/obj_enemy_bat.h"
#include "objects/obj_enemy_mage.h"
#include "objects/obj_enemy_slime.h"
#include "player/obj_player.h"
#include "quiet_world.h"

class props : public quiet_world {
 protected:
  void SetUp() override {
    harness::reset();
    quiet();
  }

  static void quiet() {
    weapons_at_rest();
    player.x = 440;
    player.y = 230;
    player.level = 1;
    player.health = player.maxhealth = 10;
    player.mana = player.maxmana = 5;
    for (exploder& b : bombs) b.x = b.y = -100;
    for (item_brick& b : bricks) b.x = b.y = -100;
    for (item_traps& t : traps) t.x = t.y = -100;
    for (item_key& k : keys) k.x = k.y = -100, k.destroyed = true;
    for (obj_enemy_slime& m : slimes) m.x = m.y = -5000, m.destroyed = true;
    for (obj_enemy_bat& m : bats) m.x = m.y = -5000, m.destroyed = true;
    for (obj_enemy_mage& m : mages) m.x = m.y = -5000, m.destroyed = true;
  }

  // The bricks and bombs of one frame, interleaved by index as the game runs
  // them, each only while it still shows.
  static void step_props() {
    for (int i = 0; i < bombs_pool; i++) {
      if (bricks[i].frame <= 5) bricks[i].draw(), bricks[i].events();
      if (bombs[i].frame <= 4) bombs[i].draw(), bombs[i].events();
    }
  }
};
