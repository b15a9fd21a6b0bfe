// The inventory screen: the slots as icons, the markers of the items in use,
// the cursor and the texts of the item under it.
#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>

#include "platform/obj_window.h"
#include "player/item_catalogue.h"
#include "player/obj_inventory.h"
#include "shell/assets.h"

namespace {

// The icon of item k lies at x 24(k - 1) of the sheet's top row; an id with
// no entry has no icon.
void draw_icon(int item_id, float x, float y) {
  if (!find_item(item_id)) return;
  al_draw_bitmap_region(inventory_items, 24 * item_id - 24, 0, 24, 24, x, y, 0);
}

void draw_marker(float x, float y) {
  al_draw_rectangle(x, y, x + 24, y + 24, al_map_rgb(255, 255, 0), 2);
}

}  // namespace

void obj_inventory::draw() {
  // A blue that grows from 0 at y 16 to 254 at the bottom; above stays black.
  for (int y = 16; y <= obj_window::picture_h; y++)
    al_draw_line(0, y, obj_window::picture_w, y, al_map_rgb(0, 0, y - 16), 1);

  al_draw_text(font, al_map_rgb(255, 255, 255), 168, 16, 0, "INVENTORY");

  // Drawn also while a move runs, so it slides between the cells.
  al_draw_rectangle(posx, posy, posx + 24, posy + 24, al_map_rgb(255, 255, 255), 2);

  // The text panel: a green ramp over the blue, then its two frames.
  for (int y = 208; y <= obj_window::picture_h; y++)
    al_draw_line(0, y, obj_window::picture_w, y, al_map_rgb(0, y - 208, 0), 1);
  al_draw_rectangle(1, 208, obj_window::picture_w, obj_window::picture_h, al_map_rgb(255, 255, 255),
                    1);
  al_draw_rectangle(2, 209, obj_window::picture_w - 1, obj_window::picture_h - 1,
                    al_map_rgb(125, 125, 125), 1);

  // Slot 21 lies below slot 1 and only ever shows the last two items, the
  // ones the last floor's treasure can put there.
  const int last = *slot(21);
  const bool last_shown = last == 20 || last == 21;

  al_hold_bitmap_drawing(true);
  for (int s = 1; s <= 20; s++) {
    const int k = *slot(s);
    if (k != 0) draw_icon(k, 24 * s - 24, 48);
  }
  if (last_shown) draw_icon(last, 0, 72);
  al_hold_bitmap_drawing(false);

  // The markers have the cursor's outline, so one hides the cursor.
  for (int s = 1; s <= 20; s++)
    if (in_use(*slot(s))) draw_marker(24 * s - 24, 48);
  if (last_shown && in_use(last)) draw_marker(0, 72);

  if (steps != 0) return;  // no texts while the cursor travels
  const item_entry* item = find_item(cell_under_cursor());
  if (!item) return;
  const ALLEGRO_COLOR white = al_map_rgb(255, 255, 255);
  al_hold_bitmap_drawing(true);
  al_draw_text(font2, al_map_rgb(125, 125, 125), 4, 208, 0, item->name);
  al_draw_text(font2, white, 5, 208, 0, item->stats);
  al_draw_text(font2, white, 4, 224, 0, item->line1);
  al_draw_text(font2, white, 4, 240, 0, item->line2);
  al_hold_bitmap_drawing(false);
}
