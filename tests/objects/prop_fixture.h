#pragma once
// A quiet world for the props: every pool moved far from the test tiles, the
// camera at the origin, the weapons at rest out of the way and the player
// away from everything until a test puts it somewhere.
#include <gtest/gtest.h>

#include <string>

#include "harness/harness.h"
#include "objects/exploder.h"
#include "objects/item_brick.h"
#include "objects/item_key.h"
#include "objects/item_traps.h"
#include "objects/obj_enemy_bat.h"
#include "objects/obj_enemy_mage.h"
#include "objects/obj_enemy_slime.h"
#include "player/obj_boomerang.h"
#include "player/obj_magic.h"
#include "player/obj_player.h"
#include "world/obj_camera.h"

class props : public ::testing::Test {
 protected:
  void SetUp() override {
    harness::reset();
    quiet();
  }

  static void quiet() {
    camera.x = camera.y = 0;
    player.x = 440;
    player.y = 230;
    player.level = 1;
    player.health = player.maxhealth = 10;
    player.mana = player.maxmana = 5;
    brang.off = magic.off = true;
    brang.x = brang.y = magic.x = magic.y = -1000;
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

  // How often a sound was started since the last call.
  static int sounds_since(std::size_t& mark, const std::string& file) {
    int n = 0;
    for (; mark < harness::seen.sounds.size(); mark++) n += harness::seen.sounds[mark] == file;
    return n;
  }
};
