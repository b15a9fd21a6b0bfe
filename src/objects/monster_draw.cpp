/*
 * Draws a monster from its sheet in layers, the shadow first so the body covers it, with live
 * cells from row 0 and death cells from row 1.
 */
#include "objects/monster_draw.h"

#include <allegro5/allegro_primitives.h>

#include "objects/monster_rules.h"
#include "shell/anim_cycle.h"
#include "shell/assets.h"
#include "shell/held_drawing.h"
#include "world/in_view.h"
#include "world/obj_camera.h"

namespace {
void shadow_of(const monster_look& look, float sx, float sy) {
  draw_shadow(sx + look.shadow_dx, sy + look.shadow_dy, look.shadow_rx, look.shadow_ry);
}
}  // namespace

void draw_shadow(float cx, float cy, float rx, float ry) {
  // Declared before the ellipse and kept until the return: Allegro takes no primitives while
  // bitmap drawing is held.
  const primitive_scope scope;
  al_draw_filled_ellipse(cx, cy, rx, ry, al_map_rgba_f(0, 0, 0, 0.5f));
}

void draw_live_body(const monster_look& look, int column, float sx, float sy, ALLEGRO_COLOR tint) {
  shadow_of(look, sx, sy);
  al_draw_tinted_bitmap_region(look.sheet, tint, column * look.cell, 0, look.cell, look.cell, sx,
                               sy, 0);
}

void draw_hit_overlay(int damaged_frame, int n, float sx, float sy) {
  if (damaged_frame < n) al_draw_bitmap_region(damaged, damaged_frame * 16, 0, 16, 16, sx, sy, 0);
}

void draw_death(const monster_look& look, float x, float y, int& frame, int& change_frame) {
  // Once frame reaches death_columns nothing is drawn or counted again, so a monster long dead
  // costs only this test.
  if (frame >= look.death_columns) return;
  if (pace_due(change_frame, look.death_pace)) frame++;
  const float sx = x - camera.x, sy = y - camera.y;
  shadow_of(look, sx, sy);
  if (in_view(x, y))
    al_draw_bitmap_region(look.sheet, frame * look.cell, look.cell, look.cell, look.cell, sx, sy,
                          0);
}
