// The inventory: slots in the cursor grid, the cursor's moves, equipping
// with ENTER, and the catalogue's data.
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/platform.h"
#include "player/item_catalogue.h"
#include "player_fixture.h"
#include "shell/shell_globals.h"

namespace {

using player_fixture::new_game;

// Each test sets the keys for one call of inventory.events() and then reads the shared inventory
// object: the cursor's pixel position, its move and step, the equipped indices and the enter_down
// latch. One call stands for one frame, so timing is tested by counting calls. Items are placed by
// writing through slot(), and new_game() must come first because the globals keep what the
// previous test left. The last test only reads the catalogue's texts.
void inv(std::initializer_list<int> keys = {}) {
  harness::set_keys(keys);
  inventory.events();
}

// Columns and rows count from 0 while slots count from 1: cursor_at(3, 0) gives posx 72, posy 48,
// which is slot 4. Only the position is written, so the cursor must be at rest, or a running move
// carries on from the new place.
void cursor_at(int column, int row) {
  inventory.posx = 24 * column;
  inventory.posy = 48 + 24 * row;
}

TEST(Inventory, ANewGameHoldsItsThreeItemsInUse) {
  new_game();
  EXPECT_EQ(*inventory.slot(1), 1);
  EXPECT_EQ(*inventory.slot(2), 2);
  EXPECT_EQ(*inventory.slot(3), 3);
  for (int s = 4; s <= 21; s++) EXPECT_EQ(*inventory.slot(s), 0) << s;
  for (int k = 1; k <= 3; k++) EXPECT_TRUE(inventory.in_use(k)) << k;
  EXPECT_EQ(inventory.cell_under_cursor(), 1);
}

TEST(Inventory, SlotsMapOntoTheGrid) {
  new_game();
  // Addresses are compared, not values, so a write through slot() is known to land in the grid
  // itself. The first index is the column and the second the row, both from 1, with 20 slots to a
  // row.
  EXPECT_EQ(inventory.slot(1), &inventory.index[1][1]);
  EXPECT_EQ(inventory.slot(20), &inventory.index[20][1]);
  EXPECT_EQ(inventory.slot(21), &inventory.index[1][2]);  // below slot 1
  for (int bad : {0, -1, 22, 1000}) EXPECT_EQ(inventory.slot(bad), nullptr) << bad;
}

TEST(InventoryCursor, AHeldArrowMovesOneCellEvery8Frames) {
  new_game();
  std::vector<int> xs;
  for (int f = 0; f < 16; f++) {
    inv({ALLEGRO_KEY_RIGHT});
    xs.push_back(inventory.posx);
  }
  // The first call only starts the move, the next six add 4 pixels each, and the eighth ends it
  // without moving. The ninth starts the next move, which is why 24 appears three times.
  EXPECT_EQ(xs, (std::vector<int>{0, 4, 8, 12, 16, 20, 24, 24, 24, 28, 32, 36, 40, 44, 48, 48}));
  // Steps: 0 on the starting frame, then 1..6 while travelling.
  new_game();
  inv({ALLEGRO_KEY_DOWN});
  EXPECT_EQ(inventory.steps, 0);
  EXPECT_EQ(inventory.move, 1);
  // No key is held here, yet the cursor travels: a move once started runs to its end by itself.
  inv();
  EXPECT_EQ(inventory.steps, 1);
  EXPECT_EQ(inventory.posy, 52);
}

TEST(InventoryCursor, HoldingRightStopsInColumn19) {
  new_game();
  // Nineteen moves take 152 calls, so the remaining 48 push against the edge.
  for (int f = 0; f < 8 * 25; f++) inv({ALLEGRO_KEY_RIGHT});
  EXPECT_EQ(inventory.posx, 456);
  EXPECT_EQ(inventory.move, 0);
}

TEST(InventoryCursor, BoundsAndWhichOfSeveralArrowsWins) {
  const struct {
    const char* what;
    int column, row;
    std::vector<int> keys;
    int move;
  } cases[] = {
      {"right in column 19", 19, 0, {ALLEGRO_KEY_RIGHT}, 0},
      {"left in column 0", 0, 2, {ALLEGRO_KEY_LEFT}, 0},
      {"up in row 0", 5, 0, {ALLEGRO_KEY_UP}, 0},
      {"down in row 5", 5, 5, {ALLEGRO_KEY_DOWN}, 0},
      {"down and right: right", 3, 2, {ALLEGRO_KEY_DOWN, ALLEGRO_KEY_RIGHT}, 3},
      {"up and down in row 0: down", 3, 0, {ALLEGRO_KEY_UP, ALLEGRO_KEY_DOWN}, 1},
      {"all four: left",
       3,
       2,
       {ALLEGRO_KEY_UP, ALLEGRO_KEY_DOWN, ALLEGRO_KEY_LEFT, ALLEGRO_KEY_RIGHT},
       4},
      {"all four in column 0: right",
       0,
       2,
       {ALLEGRO_KEY_UP, ALLEGRO_KEY_DOWN, ALLEGRO_KEY_LEFT, ALLEGRO_KEY_RIGHT},
       3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    new_game();
    cursor_at(c.column, c.row);
    harness::set_keys({});
    // The case holds a vector, which inv() cannot take as its initializer list, so the keys are
    // added one by one to an emptied keyboard state. A move of 1 is down, 3 right, 4 left and 0
    // none; an arrow blocked by the edge leaves the choice to the others.
    for (int k : c.keys) keyboard_state_set(&kbstate, k, true);
    inventory.events();
    EXPECT_EQ(inventory.move, c.move);
  }
}

TEST(InventoryEquip, EveryItemSetsTheFieldOfItsKind) {
  // item id -> (sword, armor, boomerang) index after equipping it on a new game
  const int expect[22][3] = {
      {},        {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {2, 0, 0}, {0, 1, 0},
      {0, 0, 2}, {0, 2, 0}, {3, 0, 0}, {0, 3, 0}, {0, 0, 3}, {0, 4, 0}, {0, 5, 0}, {4, 0, 0},
      {0, 0, 4}, {5, 0, 0}, {6, 0, 0}, {0, 6, 0}, {7, 0, 0}, {0, 0, 5},
  };
  // Row 0 of the table is padding, so the item id is the index: item 8 expects {0, 0, 2}. A new
  // game for each item keeps the other two indices at 0.
  for (int k = 1; k <= 21; k++) {
    new_game();
    *inventory.slot(4) = k;
    cursor_at(3, 0);
    inv({ALLEGRO_KEY_ENTER});
    // Items 1 to 3 expect the indices a new game already has, so for them the latch is what shows
    // that ENTER was accepted.
    EXPECT_TRUE(enter_down) << k;
    EXPECT_EQ(inventory.wpn_id, expect[k][0]) << k;
    EXPECT_EQ(inventory.armor_id, expect[k][1]) << k;
    EXPECT_EQ(inventory.brang_id, expect[k][2]) << k;
    EXPECT_TRUE(inventory.in_use(k)) << k;
  }
}

TEST(InventoryEquip, EnterOnTheFrameOfAnArrowEquipsTheCellItLeaves) {
  new_game();
  *inventory.slot(4) = 4;
  *inventory.slot(5) = 6;
  cursor_at(3, 0);
  inv({ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_ENTER});
  EXPECT_EQ(inventory.wpn_id, 1);  // item 4, not the item 6 it moves towards
  EXPECT_EQ(inventory.move, 3);
}

TEST(InventoryEquip, EnterHeldDuringAMoveWaitsForTheCursorToRest) {
  new_game();
  *inventory.slot(5) = 6;
  cursor_at(3, 0);  // slot 4: empty
  inv({ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_ENTER});
  // The latch must stay open here, or the key, still held on arrival, would count as already used.
  EXPECT_FALSE(enter_down);                              // an empty cell equips nothing
  for (int f = 0; f < 7; f++) inv({ALLEGRO_KEY_ENTER});  // travelling and ending
  EXPECT_EQ(inventory.wpn_id, 0);
  inv({ALLEGRO_KEY_ENTER});  // the first frame at rest on item 6
  EXPECT_EQ(inventory.wpn_id, 2);
  EXPECT_TRUE(enter_down);

  // Held on: once only. Released and pressed again: again.
  inventory.wpn_id = 0;
  inv({ALLEGRO_KEY_ENTER});
  EXPECT_EQ(inventory.wpn_id, 0);
  // A call without ENTER clears the latch, so the next press counts as new.
  inv();
  inv({ALLEGRO_KEY_ENTER});
  EXPECT_EQ(inventory.wpn_id, 2);
}

TEST(InventoryEquip, APressWithinAMoveIsLost) {
  new_game();
  *inventory.slot(2) = 4;
  inv({ALLEGRO_KEY_RIGHT});
  inv({ALLEGRO_KEY_ENTER});
  inv();
  // With these six calls the move has ended and the cursor has rested on item 4 for a call, so a
  // remembered press would have set wpn_id to 1.
  for (int f = 0; f < 6; f++) inv();
  EXPECT_EQ(inventory.move, 0);
  EXPECT_EQ(inventory.wpn_id, 0);
  EXPECT_TRUE(!enter_down);
}

TEST(InventoryEquip, Slot21IsTheOnlyItemBelowTheTopRow) {
  new_game();
  *inventory.slot(21) = 21;
  for (int c = 1; c < 20; c++) {
    cursor_at(c, 1);
    inv({ALLEGRO_KEY_ENTER});
    EXPECT_FALSE(enter_down) << c;
    // Releasing ENTER keeps the columns independent: a latch set by one cell cannot hide an equip
    // in the next.
    inv();
  }
  cursor_at(0, 1);
  inv({ALLEGRO_KEY_ENTER});
  EXPECT_EQ(inventory.brang_id, 5);
  EXPECT_TRUE(enter_down);
}

TEST(InventoryEquip, AnIdOutsideTheCatalogueEquipsNothing) {
  // Only a hand-edited save game puts such a value in a slot.
  for (int bad : {22, 99, -3}) {
    new_game();
    *inventory.slot(1) = bad;
    inventory.wpn_id = inventory.armor_id = inventory.brang_id = 0;
    // The cursor still stands on slot 1, where new_game() put it, so this press meets the bad id.
    inv({ALLEGRO_KEY_ENTER});
    EXPECT_FALSE(enter_down) << bad;
    EXPECT_EQ(inventory.wpn_id + inventory.armor_id + inventory.brang_id, 0);
    EXPECT_FALSE(inventory.in_use(bad));
  }
}

TEST(ItemCatalogue, TextsKeepTheirBlanks) {
  for (int k = 1; k <= 21; k++) {
    SCOPED_TRACE(k);
    const item_entry* item = find_item(k);
    ASSERT_NE(item, nullptr);
    std::string base = item->name;
    const bool colon = !base.empty() && base.back() == ':';
    EXPECT_EQ(colon, k <= 3);  // only the starting items' names end with a colon
    // The colon is dropped so that the expected start of the stats has just one for every item.
    // Item 21, for example, must begin with its name, a colon, three blanks and a plus.
    if (colon) base.pop_back();
    const int blanks = k <= 3 ? 5 : (k <= 18 ? 4 : 3);
    const std::string head = base + ":" + std::string(blanks, ' ') + "+";
    EXPECT_EQ(std::string(item->stats).substr(0, head.size()), head);
    const bool stats_blank = k == 1 || k == 13;
    EXPECT_EQ(std::string(item->stats).back() == ' ', stats_blank);
    const bool line1_blank = k == 12 || k == 13;
    EXPECT_EQ(std::string(item->line1).back() == ' ', line1_blank);
    if (k == 7 || k == 11 || k == 14 || k == 19) {
      EXPECT_STREQ(item->line2, "Press ENTER to equip.");
    }
  }
  EXPECT_STREQ(find_item(1)->line2, "at all... Press ENTER to equip.(Sword magic: Spiral)");
  EXPECT_STREQ(find_item(21)->name, "The dream that never ends");
  for (int bad : {0, 22, -1}) EXPECT_EQ(find_item(bad), nullptr);
}

}  // namespace
