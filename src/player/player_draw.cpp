// The hero's sprite: shadow, body, the sword of a running swing and the hurt
// blink. Drawing only; getControl advances what it shows.
#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include "player/equipment_tables.h"
#include "player/obj_inventory.h"
#include "player/obj_player.h"
#include "player/player_globals.h"
#include "shell/assets.h"
#include "shell/held_drawing.h"
#include "shell/shell_globals.h"
#include "world/obj_camera.h"

namespace {

// Where the 24 x 24 sword cell goes for each facing, relative to the body's
// corner, and its row in the sheet. Down is drawn over the body, the others
// behind it.
struct sword_place {
  int row;
  float dx, dy;
};
constexpr sword_place sword_places[] = {
    {3, -4.0f, 14.0f},   // facing_down
    {2, -4.0f, -22.0f},  // facing_up
    {0, 14.0f, -4.0f},   // facing_right
    {1, -22.0f, -4.0f},  // facing_left
};

void draw_tinted_cell(ALLEGRO_BITMAP* sheet, int cell, int col, int row, ALLEGRO_COLOR tint,
                      float x, float y) {
  al_draw_tinted_scaled_rotated_bitmap_region(sheet, col * cell, row * cell, cell, cell, tint, 0, 0,
                                              x, y, 1, 1, 0, 0);
}

void draw_sword(int facing, int frame, float px, float py) {
  if (facing < 0 || facing > 3) return;
  const sword_place& s = sword_places[facing];
  draw_tinted_cell(sword, 24, frame, s.row, sword_col, px + s.dx, py + s.dy);
}

}  // namespace

void obj_player::draw() {
  if (const tint_row* t = table_row(sword_tint_table, inventory.wpn_id))
    sword_col = al_map_rgba_f(t->r, t->g, t->b, t->a);

  const float px = x - camera.x;
  const float py = y - camera.y;

  {
    const primitive_scope scope;
    al_draw_filled_ellipse(px + 8, py + 16, 8, 4, al_map_rgba_f(0, 0, 0, 0.5f));
  }

  if (!attack) {
    if (damage_taken)
      draw_tinted_cell(adventurer, 16, frame, sprite_direction,
                       al_map_rgba_f(0.5f, 0.5f, 0.5f, 0.75f), px, py);
    else
      al_draw_bitmap_region(adventurer, frame * 16, sprite_direction * 16, 16, 16, px, py, 0);
  } else {
    const bool swing = !brang_attack;
    if (swing && sprite_direction != facing_down) draw_sword(sprite_direction, frame, px, py);
    al_draw_bitmap_region(adventurer, frame * 16, (sprite_direction + 4) * 16, 16, 16, px, py, 0);
    if (swing && sprite_direction == facing_down) draw_sword(sprite_direction, frame, px, py);
  }

  if (damaged_frame >= 0 && damaged_frame <= 3)
    al_draw_bitmap_region(damaged, damaged_frame * 16, 0, 16, 16, px, py, 0);
}
