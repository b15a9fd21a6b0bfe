/*
 * Returns the object pools and the single objects to zero by assigning fresh values over them, so
 * each instance keeps its address. Zero is not yet a playable state: a small heart with off at 0
 * counts as lying.
 */
#include "objects/objects_globals.h"

#include "objects/exploder.h"
#include "objects/item_brick.h"
#include "objects/item_key.h"
#include "objects/item_traps.h"
#include "objects/obj_enemy_bat.h"
#include "objects/obj_enemy_eye.h"
#include "objects/obj_enemy_mage.h"
#include "objects/obj_enemy_slime.h"
#include "objects/obj_firestorm.h"
#include "objects/obj_heart.h"
#include "objects/obj_heart_weak.h"
#include "objects/obj_item_1.h"
#include "objects/obj_item_2.h"
#include "objects/obj_manapotion.h"
#include "objects/obj_teleport.h"

namespace {
// Taking the array by reference lets N be deduced, so a resized pool is still cleared to its end.
template <class T, int N>
void zero(T (&pool)[N]) {
  for (T& o : pool) o = T{};
}
}  // namespace

// The program starts with every object zeroed; the start-up gives the drops
// their absent state afterwards.
void reset_objects_globals() {
  zero(bombs);
  zero(bricks);
  zero(traps);
  zero(keys);
  zero(slimes);
  zero(bats);
  zero(mages);
  zero(eyes);
  zero(fires);
  teleport = obj_teleport{};
  item1 = obj_item_1{};
  item2 = obj_item_2{};
  heart = obj_heart{};
  heartw = obj_heart_weak{};
  manapotion = obj_manapotion{};
}
