/*
 * Turns the positions of a floor's objects into one list of tiles, and paints a small sheet of
 * flat colours for drawing tests. Some pools store tiles and others store pixels, so each group is
 * divided by its own scale before it joins the list. The flames are not collected.
 */
#include "world_fixture.h"

#include "objects/exploder.h"
#include "objects/item_brick.h"
#include "objects/item_key.h"
#include "objects/item_traps.h"
#include "objects/obj_enemy_bat.h"
#include "objects/obj_enemy_eye.h"
#include "objects/obj_enemy_mage.h"
#include "objects/obj_enemy_slime.h"
#include "objects/obj_item_1.h"
#include "objects/obj_item_2.h"
#include "objects/obj_teleport.h"

namespace world_fixture {

namespace {
// Scale is the number of stored units per tile: 1 leaves a brick at 7 as 7, while 16 turns a slime
// at 112 into 7.
template <class T, int N>
void add(std::vector<std::pair<int, int>>& out, T (&pool)[N], int scale) {
  for (const T& o : pool)
    out.emplace_back(static_cast<int>(o.x) / scale, static_cast<int>(o.y) / scale);
}
template <class T>
void add_one(std::vector<std::pair<int, int>>& out, const T& o) {
  out.emplace_back(static_cast<int>(o.x) / 16, static_cast<int>(o.y) / 16);
}
}  // namespace

std::vector<std::pair<int, int>> placed_tiles() {
  // A vector keeps duplicates, so two objects on one tile stay visible to a caller.
  std::vector<std::pair<int, int>> out;
  add_one(out, item1);
  add_one(out, item2);
  add_one(out, teleport);
  add(out, bricks, 1);
  add(out, bombs, 1);
  add(out, traps, 1);
  add(out, keys, 1);
  add(out, slimes, 16);
  add(out, bats, 16);
  add(out, mages, 16);
  add(out, eyes, 16);
  return out;
}

ALLEGRO_BITMAP* flat_sheet() {
  static ALLEGRO_BITMAP* sheet = nullptr;
  if (sheet) return sheet;
  // Drawing needs the new sheet as target, so the caller's target is kept here and put back
  // afterwards.
  ALLEGRO_BITMAP* old = al_get_target_bitmap();
  sheet = al_create_bitmap(64, 16);
  al_set_target_bitmap(sheet);
  al_clear_to_color(al_map_rgb(255, 255, 255));  // cell 3 stays white
  const unsigned char* cells[3] = {cell_red, cell_green, cell_blue};
  for (int c = 0; c < 3; c++)
    for (int x = 16 * c; x < 16 * c + 16; x++)
      for (int y = 0; y < 16; y++)
        al_put_pixel(x, y, al_map_rgb(cells[c][0], cells[c][1], cells[c][2]));
  al_set_target_bitmap(old);
  return sheet;
}

}  // namespace world_fixture
