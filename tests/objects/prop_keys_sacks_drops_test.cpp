// Keys and the teleporter, the treasure sacks and the monster drops.
#include <allegro5/allegro.h>

#include <cstring>

#include "objects/obj_heart.h"
#include "objects/obj_heart_weak.h"
#include "objects/obj_item_1.h"
#include "objects/obj_item_2.h"
#include "objects/obj_manapotion.h"
#include "objects/obj_teleport.h"
#include "player/obj_inventory.h"
#include "prop_fixture.h"
#include "shell/shell_globals.h"

namespace {
// The teleporter and then the keys, as the game scene runs them.
void step_exit() {
  // The teleporter looks at the key count before the keys run, so a key taken in this call counts
  // for it only in the next one. Swapping the two would light or enter the teleporter a frame
  // early and break the tests below.
  teleport.draw();
  teleport.events();
  // Fixture setup leaves the whole pool destroyed, so just the keys that a test resets take part.
  for (item_key& k : keys)
    if (!k.destroyed) k.draw(), k.events();
}

// Summed brightness of the teleporter's 16 x 16 cell on the screen.
long brightness(float x, float y) {
  long sum = 0;
  for (int j = 0; j < 16; j++)
    for (int i = 0; i < 16; i++) {
      // World coordinates become screen pixels by taking the camera off, so the cell must lie
      // inside the view.
      harness::rgb p = harness::pixel(int(x - camera.x) + i, int(y - camera.y) + j);
      sum += p.r + p.g + p.b;
    }
  return sum;
}

void clear_screen() { al_clear_to_color(al_map_rgb(0, 0, 0)); }
}  // namespace

TEST_F(props, nine_keys_leave_the_teleporter_dark_and_the_tenth_lights_it_next_frame) {
  _floor = 1;
  teleport = obj_teleport{};
  teleport.x = 320, teleport.y = 160;
  keys[0] = item_key{};
  keys[0].x = 10, keys[0].y = 10;
  player.collected_keys = 9;
  // The key's tile 10 starts at pixel 160, so at 162 the player overlaps it while staying well
  // clear of the teleporter at 320.
  player.x = 162, player.y = 160;  // on the key, far from the teleporter

  clear_screen();
  step_exit();  // drawn dark, then the tenth key is taken
  // Read before the next clear: this picture was drawn while the count was still nine.
  const long dark = brightness(320, 160);
  EXPECT_EQ(player.collected_keys, 10);
  EXPECT_TRUE(keys[0].destroyed);

  clear_screen();
  step_exit();
  const long lit = brightness(320, 160);
  EXPECT_GT(lit, 0);
  // A 0.75 black over the picture keeps a quarter of it.
  EXPECT_NEAR(double(dark) / lit, 0.25, 0.03);

  _floor = 10;  // no teleporter on the last floor
  clear_screen();
  teleport.draw();
  EXPECT_EQ(brightness(320, 160), 0);
}

TEST_F(props, teleporter_animation_loops_every_sixteen_frames_on_every_floor) {
  // Floor 10 is included because the steps must advance even where the teleporter is not drawn.
  for (int f : {1, 10}) {
    _floor = f;
    teleport = obj_teleport{};
    std::vector<int> steps;
    for (int i = 0; i < 17; i++) {
      teleport.events();
      steps.push_back(teleport.frame);
    }
    // The step is read after each call, so it changes on calls 4, 8, 12 and 16. The first run of
    // zeros is one short, and the wrap on call 16 closes the loop.
    EXPECT_EQ(steps, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 0, 0}));
  }
}

// Entry needs a floor to generate, so these start a real game first.
class teleporter_entry : public props {
 protected:
  // The game is started first and quietened second, so that the positions and player values of
  // quiet() are the ones that hold.
  void SetUp() override {
    harness::start_game();
    quiet();
    scene = scene_game;
    _floor = 1;
    teleport.x = 320, teleport.y = 160;
    for (item_key& k : keys) k.destroyed = true;
  }
  // Whether the floor change ran: it gives the keys up.
  bool entered() const { return player.collected_keys == 0; }
};

TEST_F(teleporter_entry, the_outer_four_pixel_rim_does_not_enter_with_nine_keys_nothing_does) {
  // The sensitive area is 324..332 across, the cell 320..336 less four pixels a side. A 16 pixel
  // wide player at 308 ends at 324 and only touches it, while one at 309 overlaps by a pixel. On
  // the far side 332 touches and 331 overlaps.
  struct spot {
    float x, y;
    int keys;
    bool enters;
  } spots[] = {
      {308, 160, 10, false}, {332, 160, 10, false}, {320, 148, 10, false}, {320, 172, 10, false},
      {320, 160, 9, false},  {309, 160, 10, true},  {331, 171, 10, true},
  };
  for (const spot& s : spots) {
    // A successful entry changes the floor and the key count, so each spot starts from a new game.
    SetUp();
    player.x = s.x, player.y = s.y;
    player.collected_keys = s.keys;
    teleport.events();
    EXPECT_EQ(entered(), s.enters) << s.x << "," << s.y << " with " << s.keys;
  }
}

TEST_F(teleporter_entry, tenth_key_taken_on_the_teleporter_enters_on_the_next_frame) {
  keys[0] = item_key{};
  // Tile 21 starts at pixel 336. The player at 330 covers 330..346 and so reaches both this key
  // and the teleporter's inner area, which ends at 332.
  keys[0].x = 21, keys[0].y = 10;  // right beside the teleporter's tile
  player.collected_keys = 9;
  player.x = 330, player.y = 160;  // on the key and the teleporter's centre
  step_exit();
  EXPECT_EQ(player.collected_keys, 10) << "the teleporter ran before the key";
  step_exit();
  EXPECT_TRUE(entered());
}

TEST_F(props, both_sacks_of_floor_nine_fill_slots_20_and_21_in_pick_up_order) {
  for (bool second_first : {false, true}) {
    SetUp();
    _floor = 9;
    // This is the next free slot, so two pick-ups use 20 and 21 and leave it at 22.
    inventory.current_item = 20;  // a game begun new with every sack taken
    item1 = obj_item_1{};
    item2 = obj_item_2{};
    item1.x = 160, item1.y = 160;
    item2.x = 320, item2.y = 160;
    // The two sacks have different types, hence the generic parameter. The player is put exactly
    // on the sack before its frame runs.
    auto take = [](auto& sack) {
      player.x = sack.x, player.y = sack.y;
      sack.draw();
      sack.events();
      EXPECT_EQ(sack.off, 1);
    };
    if (second_first)
      take(item2), take(item1);
    else
      take(item1), take(item2);
    // The item id belongs to the sack and the slot to the order of taking: with the second sack
    // first, slot 20 holds 21.
    EXPECT_EQ(*inventory.slot(20), second_first ? 21 : 20);
    EXPECT_EQ(*inventory.slot(21), second_first ? 20 : 21);
    EXPECT_EQ(inventory.current_item, 22);
    EXPECT_STREQ(item1.itemtext, "Found Fantastic Final");
    EXPECT_STREQ(item2.itemtext, "The dream that never ends");
  }
}

TEST_F(props, sack_message_shows_for_sixty_frames_after_the_pick_up) {
  _floor = 1;
  inventory.current_item = 4;
  item1 = obj_item_1{};
  item1.x = 160, item1.y = 160;
  player.x = 170, player.y = 170;
  item1.draw();
  item1.events();
  EXPECT_EQ(*inventory.slot(4), 4);
  EXPECT_STREQ(item1.itemtext, "Found Burning sword of epicness");
  int shown = 0;
  player.x = player.y = 1000;
  // Eighty frames run well past the sixty, so the checks also prove that the timer stops at 60
  // instead of counting on or wrapping.
  for (int f = 0; f < 80; f++) {
    // Sampled before the frame runs, so the timer values 0 to 59 each count once and the pick-up
    // frame itself is left out.
    shown += item1.off != 0 && item1.timer < 60;
    item1.draw();
    item1.events();
  }
  EXPECT_EQ(shown, 60);
  EXPECT_EQ(item1.timer, 60);
}

// A hand-edited save can leave the next free slot outside 1..21: then the
// sack is not taken and nothing is written.
TEST_F(props, sack_is_not_taken_while_the_next_free_slot_is_outside_the_inventory) {
  // 0 and 22 lie just outside the valid range; the other two lie far outside it.
  for (int bad : {0, -3, 22, 1000000}) {
    SetUp();
    _floor = 3;
    // The copy gets the same bad slot as the live inventory, so the byte comparison below exposes
    // a stray write anywhere in the object.
    obj_inventory before = inventory;
    before.current_item = bad;
    inventory.current_item = bad;
    item2 = obj_item_2{};
    item2.x = 160, item2.y = 160;
    player.x = 160, player.y = 160;
    item2.draw();
    item2.events();
    EXPECT_EQ(item2.off, 0) << bad;
    EXPECT_EQ(inventory.current_item, bad);
    EXPECT_EQ(std::memcmp(&before, &inventory, sizeof inventory), 0) << bad;
  }
}

TEST_F(props, sacks_are_neither_drawn_nor_taken_on_floor_ten) {
  _floor = 10;
  inventory.current_item = 4;
  item1 = obj_item_1{};
  item1.x = 160, item1.y = 160;
  player.x = 160, player.y = 160;
  item1.draw();
  item1.events();
  EXPECT_EQ(item1.off, 0);
  EXPECT_EQ(*inventory.slot(4), 0);
  EXPECT_EQ(item1.timer, 1) << "counts to 60 unseen";
}

namespace {
// The drops have separate types, so each row points at the fields of one global drop and runs its
// frame through a plain function pointer.
struct drop_case {
  const char* name;
  int* off;
  int* timer;
  float* x;
  float* y;
  void (*run)();
};
// The order matters: tests pick rows by index, 0 for the heart, 1 for the small heart and 2 for
// the mana potion.
drop_case drops[] = {
    {"heart", &heart.off, &heart.timer, &heart.x, &heart.y, [] { heart.draw(), heart.events(); }},
    {"small heart", &heartw.off, &heartw.timer, &heartw.x, &heartw.y,
     [] { heartw.draw(), heartw.events(); }},
    {"mana potion", &manapotion.off, &manapotion.timer, &manapotion.x, &manapotion.y,
     [] { manapotion.draw(), manapotion.events(); }},
};
// Zero in off means lying on the floor. The timer is cleared too, or the lifetime would start
// partly used.
void lay(drop_case& d, float x, float y) { *d.off = 0, *d.timer = 0, *d.x = x, *d.y = y; }
}  // namespace

TEST_F(props, a_drop_lies_for_181_frames_the_frame_it_was_laid_included) {
  for (drop_case& d : drops) {
    SetUp();
    lay(d, 200, 100);
    for (int f = 0; f < 180; f++) d.run();
    EXPECT_EQ(*d.off, 0) << d.name;
    d.run();
    EXPECT_EQ(*d.off, 1) << d.name;
    // One more run on a drop already gone must leave the timer at zero.
    d.run();
    EXPECT_EQ(*d.timer, 0);
  }
}

TEST_F(props, a_drop_vanishes_once_more_than_32_pixels_out_of_view) {
  // The view is 480 x 270 and the drop lies at (200, 100). Camera x 232 puts it at -32, which
  // stays, and 233 at -33, which does not. On the far side, -312 puts it at 512 = 480 + 32. The y
  // values follow the same way, with 302 = 270 + 32.
  struct cam {
    float x, y;
    bool stays;
  } cams[] = {{232, 0, true},  {233, 0, false},  {0, 132, true},  {0, 133, false},
              {-312, 0, true}, {-313, 0, false}, {0, -202, true}, {0, -203, false}};
  for (const cam& c : cams) {
    SetUp();
    lay(drops[0], 200, 100);
    camera.x = c.x, camera.y = c.y;
    drops[0].run();
    EXPECT_EQ(*drops[0].off == 0, c.stays) << c.x << "," << c.y;
    camera.x = camera.y = 0;
    drops[0].run();
    EXPECT_EQ(*drops[0].off == 0, c.stays) << "coming back does not bring it back";
  }
}

TEST_F(props, a_pick_up_restores_up_to_the_maximum_and_is_used_up_even_at_full) {
  struct pick {
    int drop;
    int health, mana;
    int health_after, mana_after;
  } picks[] = {
      {0, 5, 2, 9, 2},   {0, 9, 2, 10, 2},  {0, 10, 2, 10, 2},  // heart: four
      {1, 7, 2, 9, 2},   {1, 10, 2, 10, 2},                     // small heart: two
      {2, 10, 4, 10, 5}, {2, 10, 5, 10, 5},                     // mana potion: one
  };
  for (const pick& p : picks) {
    SetUp();
    player.health = p.health, player.mana = p.mana;
    drop_case& d = drops[p.drop];
    lay(d, 200, 100);
    // The player at (185, 115) ends at x 201 and starts at y 115, so it shares one pixel column
    // and one row with the cell 200..216 by 100..116.
    player.x = 200 - 15, player.y = 100 + 15;  // a corner of the cell, off the picture
    d.run();
    EXPECT_EQ(*d.off, 1) << d.name;
    EXPECT_EQ(player.health, p.health_after) << d.name;
    EXPECT_EQ(player.mana, p.mana_after) << d.name;
  }
}
