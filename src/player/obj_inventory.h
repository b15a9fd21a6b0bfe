#pragma once
// The 21 slots of equipment, the equipped indices and the screen's cursor.
class obj_inventory {
 public:
  int posx;          // cursor x, 0..456
  int posy;          // cursor y, 48..168
  int index[21][7];  // item ids behind the cursor grid, [column + 1][row + 1]
  int move;          // running cursor move: 0 none, 1 down, 2 up, 3 right, 4 left
  bool do_move;      // not used
  int steps;         // frames of the running move
  int wpn_e;         // not used
  int arm_e;         // not used
  int brn_e;         // not used
  int wpn_id;        // sword in use, 0..7
  int armor_id;      // armor in use, 0..6
  int brang_id;      // boomerang in use, 0..5
  int current_item;  // next free slot

  void init();    // items 1, 2, 3 into slots 1, 2, 3
  void events();  // one frame of the inventory screen's logic
  void draw();    // the inventory screen

  // Slot s (1..21) in the grid: slots 1..20 along the top row, 21 below 1.
  // Null for a number outside 1..21.
  int* slot(int s);

  // The item id of the cell under the resting cursor (0 off the grid).
  int cell_under_cursor() const;
  // Sets the field of the item's kind to its equipment index; false for an
  // id outside the catalogue, which equips nothing.
  bool equip(int item_id);
  // The item is the one in use for its kind; false outside the catalogue.
  bool in_use(int item_id) const;
};

extern obj_inventory inventory;
