#pragma once
// A quiet arena for the monsters: the camera at the origin, every pool moved
// far away and put out of the game, the weapons at rest out of reach, and a
// player of level 1 with no defence standing in the middle of the view.
#include "harness/harness.h"
#include "objects/exploder.h"
#include "objects/item_brick.h"
#include "objects/obj_enemy_bat.h"
#include "objects/obj_enemy_eye.h"
#include "objects/obj_enemy_mage.h"
#include "objects/obj_enemy_slime.h"
#include "objects/obj_heart.h"
#include "objects/obj_heart_weak.h"
#include "objects/obj_manapotion.h"
#include "player/obj_inventory.h"
#include "player/obj_player.h"
#include "quiet_world.h"
#include "shell/shell_globals.h"

class monsters : public quiet_world {
 protected:
  void SetUp() override {
    harness::reset();
    quiet();
  }

  static void quiet() {
    weapons_at_rest();
    _floor = 1;
    player.x = 200;
    player.y = 120;
    player.level = 1;
    player.health = player.maxhealth = 100;
    player.strength = 2;
    player.swd_atk = 3;
    player.brang_atk = 1;
    player.intelligence = 2;
    player.armor_def = player.endurance = 0;
    player.sprite_direction = facing_down;
    heart.off = heartw.off = manapotion.off = 1;
    for (exploder& b : bombs) b.x = b.y = -100, b.destroyed = true, b.frame = 9;
    for (item_brick& b : bricks) b.x = b.y = -100, b.destroyed = true, b.frame = 9;
    for (obj_enemy_slime& m : slimes) m.x = m.y = -5000, m.destroyed = true, m.frame = 9;
    for (obj_enemy_bat& m : bats) m.x = m.y = -5000, m.destroyed = true, m.frame = 9;
    for (obj_enemy_mage& m : mages) m.x = m.y = -5000, m.destroyed = true, m.frame = 9;
    for (obj_enemy_eye& m : eyes) m.x = m.y = -5000, m.destroyed = true, m.frame = 9;
  }

  // A fresh living monster at (x, y) with its flash idle, as placement leaves it.
  template <class M>
  static M& put(M& m, float x, float y, int hp = 1000) {
    m = M{};
    m.x = x;
    m.y = y;
    m.hp = hp;
    m.damaged_frame = 5;
    return m;
  }
  static obj_enemy_eye& put_eye(int i, float x, float y, int hp = 2000) {
    obj_enemy_eye& e = eyes[i];
    e = obj_enemy_eye{};
    e.x = x;
    e.y = y;
    e.hp = hp;
    e.damaged_frame = 7;
    return e;
  }

  static void swing() { player.attack = true, player.brang_attack = false; }
  static void throw_running() { player.attack = true, player.brang_attack = true; }
};
