// The inventory: the slots in the cursor grid, the starting items and one
// frame of the inventory screen's logic.
#include "player/obj_inventory.h"

#include <allegro5/allegro.h>

#include "player/item_catalogue.h"
#include "shell/key_latch.h"
#include "shell/shell_globals.h"

namespace {

constexpr int cell = 24;        // the grid's cells, in pixels
constexpr int grid_top = 48;    // y of row 0
constexpr int move_frames = 6;  // a move is 6 frames of 4 px, then one frame that ends it
constexpr int move_step = 4;

// The four arrows in the order they are tested: a later one that its bound
// allows overrides an earlier one.
enum : int { move_none, move_down, move_up, move_right, move_left };

}  // namespace

int* obj_inventory::slot(int s) {
  if (s >= 1 && s <= 20) return &index[s][1];  // the top row, slot 1 at the left
  if (s == 21) return &index[1][2];            // below slot 1
  return nullptr;
}

void obj_inventory::init() {
  *slot(1) = 1;  // sword
  *slot(2) = 2;  // boomerang
  *slot(3) = 3;  // jacket
}

int obj_inventory::cell_under_cursor() const {
  const int c = posx / cell + 1;
  const int r = (posy - grid_top) / cell + 1;
  if (c < 1 || c > 20 || r < 1 || r > 6) return 0;
  return index[c][r];
}

bool obj_inventory::equip(int item_id) {
  const item_entry* item = find_item(item_id);
  if (!item) return false;
  switch (item->kind) {
    case item_kind::sword:
      wpn_id = item->index;
      break;
    case item_kind::armor:
      armor_id = item->index;
      break;
    case item_kind::boomerang:
      brang_id = item->index;
      break;
  }
  return true;
}

bool obj_inventory::in_use(int item_id) const {
  const item_entry* item = find_item(item_id);
  if (!item) return false;
  switch (item->kind) {
    case item_kind::sword:
      return wpn_id == item->index;
    case item_kind::armor:
      return armor_id == item->index;
    case item_kind::boomerang:
      return brang_id == item->index;
  }
  return false;
}

void obj_inventory::events() {
  // A running move owns the frame: no key is read, ENTER included.
  if (move != move_none) {
    steps++;
    if (steps > move_frames) {
      move = move_none;
      steps = 0;
      return;
    }
    switch (move) {
      case move_down:
        posy += move_step;
        break;
      case move_up:
        posy -= move_step;
        break;
      case move_right:
        posx += move_step;
        break;
      case move_left:
        posx -= move_step;
        break;
    }
    return;
  }

  // The cursor stays on the 20 x 6 grid: x 0..456, y 48..168.
  if (key_is_down(ALLEGRO_KEY_DOWN) && posy < 168) move = move_down;
  if (key_is_down(ALLEGRO_KEY_UP) && posy > 48) move = move_up;
  if (key_is_down(ALLEGRO_KEY_RIGHT) && posx < 456) move = move_right;
  if (key_is_down(ALLEGRO_KEY_LEFT) && posx > 0) move = move_left;

  // ENTER equips the cell the cursor stands on now, before a move just begun
  // takes it away; an empty cell leaves the shared latch clear.
  if (key_latch_pressed(ALLEGRO_KEY_ENTER, enter_down) && equip(cell_under_cursor()))
    enter_down = true;
}
