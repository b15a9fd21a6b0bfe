#include "objects/exploder.h"
#include "objects/item_brick.h"
#include "objects/item_key.h"
#include "objects/item_traps.h"
#include "objects/obj_enemy_bat.h"
#include "objects/obj_enemy_eye.h"
#include "objects/obj_enemy_mage.h"
#include "objects/obj_enemy_slime.h"
#include "objects/obj_firestorm.h"
#include "objects/obj_item_1.h"
#include "objects/obj_item_2.h"
#include "objects/obj_teleport.h"
#include "platform/rng.h"
#include "shell/obj_main.h"
#include "world/find_free_tile.h"
#include "world/world_globals.h"

namespace {

// Every pool in its fixed order: the order is part of the floor, since each
// placement reseeds the generator from the one before.
void place_objects() {
  free_set_take();
  item1.generate_location();
  item2.generate_location();
  teleport.generate_location();
  for (auto& b : bricks) b.generate_location();
  for (auto& b : bombs) b.generate_location();
  for (auto& t : traps) t.generate_location();
  for (auto& k : keys) k.generate_location();
  for (auto& s : slimes) s.generate_location();
  for (auto& b : bats) b.generate_location();
  for (auto& m : mages) m.generate_location();
  // The flames take no tile; their draws interleave with the eyes' placements.
  static_assert(fires_pool == 2 * eyes_pool);
  for (int n = 1; n <= eyes_pool; n++) {
    const float row = static_cast<float>(54 * n - 270);  // screen rows -216..162
    fires[2 * n - 2].init(static_cast<float>(rng_next() % fire_right_column), row);
    fires[2 * n - 1].init(static_cast<float>(rng_next() % fire_right_column), row);
    eyes[n - 1].generate_location();
  }
  free_set_drop();
}

}  // namespace

void obj_main::generate__floor() {
  placement_failed = false;
  generate_gencode();
  generate_keldrum();
  place_objects();
  // A floor with too little free ground for its objects: carve it again from
  // the generator's own stream. Reseeding from the clock would only repeat the
  // same floor within the same second.
  while (placement_failed) {
    placement_failed = false;
    clear_map_window();
    coordinate = {150, 150};  // the player's start tile
    draw_gen_code();
    generate_keldrum();
    place_objects();
  }
}
