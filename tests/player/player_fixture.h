#pragma once
// A new game's player, inventory and projectiles, without a floor: enough
// for the player's own rules, called one handler at a time.
#include <algorithm>
#include <string>

#include "harness/harness.h"
#include "player/obj_boomerang.h"
#include "player/obj_inventory.h"
#include "player/obj_magic.h"
#include "player/obj_player.h"
#include "world/obj_camera.h"

namespace player_fixture {

inline void new_game() {
  harness::reset();
  player.x = player.y = 2400.0f;
  player.health = player.maxhealth = 10;
  player.mana = player.maxmana = 5;
  player.strength = player.intelligence = 2;
  player.level = 1;
  player.accuracy = 2;
  player.damaged_frame = -1;
  brang.off = true;
  magic.off = true;
  inventory.posy = 48;
  inventory.init();
  inventory.current_item = 4;
  // The player's corner at screen pixel (100, 100).
  camera.x = 2300.0f;
  camera.y = 2300.0f;
}

inline int sounds(const char* file) {
  return static_cast<int>(
      std::count(harness::seen.sounds.begin(), harness::seen.sounds.end(), std::string(file)));
}

}  // namespace player_fixture
