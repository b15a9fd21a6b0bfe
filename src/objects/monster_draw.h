#pragma once
// The drawing every monster shares, parameterised by its look: a sheet of
// square cells (live columns in row 0, death columns in row 1), a soft shadow
// and the pace of its death animation.
#include <allegro5/allegro.h>

struct monster_look {
  ALLEGRO_BITMAP* sheet;
  float cell;                  // side of one cell, px
  float shadow_dx, shadow_dy;  // the shadow's centre from the body's corner
  float shadow_rx, shadow_ry;
  int death_columns;  // the animation has ended once the column reaches this
  int death_pace;     // a death column shows for death_pace + 1 frames
};

// The bat, the slime and the mage: 16 px cells, four death columns.
inline monster_look small_look(ALLEGRO_BITMAP* sheet) { return {sheet, 16, 8, 12, 8, 4, 4, 3}; }

// The soft shadow under a monster, centred at screen (cx, cy).
void draw_shadow(float cx, float cy, float rx, float ry);

// The shadow, then live column `column` tinted by `tint`, at screen (sx, sy).
void draw_live_body(const monster_look& look, int column, float sx, float sy,
                    ALLEGRO_COLOR tint = al_map_rgba_f(1, 1, 1, 1));

// The hit flash over a 16 px body while its step is below n.
void draw_hit_overlay(int damaged_frame, int n, float sx, float sy);

// A destroyed monster at world (x, y): the death animation steps here, in
// the drawing, in view or not; only its cell waits for the view.
void draw_death(const monster_look& look, float x, float y, int& frame, int& change_frame);
