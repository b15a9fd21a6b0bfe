/*
 * Builds the band on the stack as six vertices per line, one flat colour per line, and submits
 * them together once the loop is done.
 */
#include "player/panel_band.h"

#include <allegro5/allegro_primitives.h>

#include <algorithm>

#include "platform/obj_window.h"

namespace {
constexpr int rows_max = 56;  // the upper band; the lower has 33
}

void draw_panel_band(int y0, int rows) {
  ALLEGRO_VERTEX v[rows_max * 6];
  // The clamp keeps the writes inside v; a negative count becomes 0 and draws nothing.
  const int n = std::clamp(rows, 0, rows_max);
  for (int y = 0; y < n; y++) {
    const ALLEGRO_COLOR c = al_map_rgba_f(0, 0, y / 100.0f, 0.5f);
    const float top = y0 + y - 0.5f, bottom = y0 + y + 0.5f;
    constexpr float w = obj_window::picture_w;  // the band spans the view
    const ALLEGRO_VERTEX corner[4] = {{0, top, 0, 0, -0.5f, c},
                                      {0, bottom, 0, 0, 0.5f, c},
                                      {w, bottom, 0, w, 0.5f, c},
                                      {w, top, 0, w, -0.5f, c}};
    ALLEGRO_VERTEX* t = v + 6 * y;
    t[0] = corner[0], t[1] = corner[1], t[2] = corner[2];  // the fan's first triangle
    t[3] = corner[0], t[4] = corner[2], t[5] = corner[3];  // and its second
  }
  // Just the 6 * n vertices filled above are passed; the rest of v is uninitialised.
  if (n > 0) al_draw_prim(v, nullptr, nullptr, 0, 6 * n, ALLEGRO_PRIM_TRIANGLE_LIST);
}
