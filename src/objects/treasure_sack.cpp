#include "objects/treasure_sack.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>

#include "platform/obj_window.h"
#include "player/obj_inventory.h"
#include "player/obj_player.h"
#include "shell/assets.h"
#include "shell/floor_row.h"
#include "world/boxes_overlap.h"
#include "world/obj_camera.h"

namespace {

// By floor 1..10: the first sack gives item 2f + 2, the second 2f + 3.
// Floor 10 holds no treasure.
constexpr sack_content sacks[last_floor][2] = {
    {{4, "Found Burning sword of epicness"}, {5, "Found Mithril Boomerang +1"}},
    {{6, "Found Air Blade"}, {7, "Found Knight's Armor"}},
    {{8, "Found Boomerang of Might"}, {9, "Found Bloody Armor"}},
    {{10, "Found Sword of Titans"}, {11, "Found Armor of Giants"}},
    {{12, "Found Elven Boomerang"}, {13, "Found Armor of Regeneration"}},
    {{14, "Found Awesome Great Armor"}, {15, "Found Hurricane Blade +1"}},
    {{16, "Found Skullbreaker"}, {17, "Found Destructive Sword of Eternal Fire"}},
    {{18, "Found Blood Sword"}, {19, "Found Greatest Armor Ever +5"}},
    {{20, "Found Fantastic Final"}, {21, "The dream that never ends"}},
    {{0, nullptr}, {0, nullptr}},
};

constexpr int message_frames = 60;

}  // namespace

sack_content sack_of_floor(int column) { return sacks[floor_row()][column]; }

void sack_draw(float x, float y, int off, int timer, const char*& itemtext, int column) {
  const sack_content c = sack_of_floor(column);
  // No view test: a sack far away is drawn off the screen.
  if (off == 0 && c.item_id != 0)
    al_draw_bitmap_region(sack, 16, 0, 16, 16, x - camera.x, y - camera.y, 0);
  if (c.item_id != 0) itemtext = c.text;  // the last floor keeps the last message
  if (off != 0 && timer < message_frames && itemtext) {
    // A grey shadow one pixel to the left of the white line, on the screen.
    al_draw_text(font2, al_map_rgb(125, 125, 125), obj_window::picture_w / 2 - 1, 64,
                 ALLEGRO_ALIGN_CENTRE, itemtext);
    al_draw_text(font2, al_map_rgb(255, 255, 255), obj_window::picture_w / 2, 64,
                 ALLEGRO_ALIGN_CENTRE, itemtext);
  }
}

void sack_events(float x, float y, int& off, int& timer, int column) {
  const sack_content c = sack_of_floor(column);
  if (off == 0 && c.item_id != 0) {
    if (boxes_overlap(player.x, player.y, x, y)) {
      // Only a hand-edited save brings a next-free slot outside 1..21: then
      // the sack stays where it lies, untaken, and nothing is written.
      int* slot = inventory.slot(inventory.current_item);
      if (!slot) return;
      *slot = c.item_id;
      inventory.current_item++;
      off = 1;
    }
  } else if (timer < message_frames) {
    timer++;
  }
}
