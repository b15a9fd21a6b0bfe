#pragma once
// The status panel's blue band: `rows` one-pixel lines from y0 across the
// view, deepening downwards (blue y / 100 on line y) and half transparent.

// Each line is the pair of triangles al_draw_line makes of a line of
// thickness 1 (a fan over its four corners, half a pixel either side), and
// the whole band goes to the display in one call: the pixels of the lines,
// in one draw instead of one per line. At most 56 lines.
void draw_panel_band(int y0, int rows);
