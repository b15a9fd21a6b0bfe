// Placeholder until the monsters land.
#include "objects/obj_enemy_bat.h"
#include "objects/obj_enemy_eye.h"
#include "objects/obj_enemy_mage.h"
#include "objects/obj_enemy_slime.h"
#include "objects/obj_firestorm.h"

// The headers only declare these pools extern, so one linked source has to define each of them.
// Static storage starts every field at zero.
obj_enemy_bat bats[bats_pool];
obj_enemy_slime slimes[slimes_pool];
obj_enemy_mage mages[mages_pool];
obj_enemy_eye eyes[eyes_pool];
obj_firestorm fires[fires_pool];
void obj_enemy_bat::generate_location() {}
void obj_enemy_bat::events() {}
void obj_enemy_bat::draw() {}
void obj_enemy_slime::generate_location() {}
void obj_enemy_slime::events() {}
void obj_enemy_slime::draw() {}
void obj_enemy_mage::generate_location() {}
void obj_enemy_mage::events() {}
void obj_enemy_mage::draw() {}
void obj_enemy_eye::generate_location() {}
void obj_enemy_eye::events() {}
void obj_enemy_eye::draw() {}
// Ignores both coordinates, so a flame keeps the position it already has.
void obj_firestorm::init(float, float) {}
void obj_firestorm::draw() {}
void obj_firestorm::events() {}
#include "objects/monster_rules.h"
void hurt_player(int) {}
// With false here no swing reaches its target: solid_tile_swing() leaves the tile standing.
bool sword_hit_test(float, float, float) { return false; }
void drop_roll(float, float) {}
// Zero for every kind and level, so a kill earns no experience.
int kill_experience(monster_kind, int) { return 0; }
void kill_reward(int, int) {}
