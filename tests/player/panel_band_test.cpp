// The panel's band, drawn in one call, against the one-pixel lines it stands
// for, over a busy picture so every blend shows.
#include "player/panel_band.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>
#include <gtest/gtest.h>

#include "harness/harness.h"

namespace {

using harness::grab;

// Stripes of every shade under the band, so a line off by a row or a blend
// off by a level changes the picture.
ALLEGRO_BITMAP* busy_screen() {
  al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
  ALLEGRO_BITMAP* b = al_create_bitmap(480, 270);
  al_set_target_bitmap(b);
  for (int x = 0; x < 480; x++)
    al_draw_line(x + 0.5f, 0, x + 0.5f, 270, al_map_rgb(x % 256, (3 * x) % 256, 255 - x % 256), 1);
  return b;
}

TEST(PanelBand, OneCallDrawsTheLinesPixelForPixel) {
  struct band {
    int y0, rows;
  };
  for (band b : {band{0, 56}, band{238, 33}, band{100, 1}}) {
    ALLEGRO_BITMAP* lines = busy_screen();
    for (int y = 0; y < b.rows; y++)
      al_draw_line(0, b.y0 + y, 480, b.y0 + y, al_map_rgba_f(0, 0, y / 100.0f, 0.5f), 1);
    ALLEGRO_BITMAP* one_call = busy_screen();
    draw_panel_band(b.y0, b.rows);
    EXPECT_EQ(grab(lines), grab(one_call)) << "band at " << b.y0 << ", " << b.rows << " rows";
    ALLEGRO_BITMAP* untouched = busy_screen();
    EXPECT_NE(grab(untouched), grab(one_call));
    for (ALLEGRO_BITMAP* bm : {lines, one_call, untouched}) al_destroy_bitmap(bm);
  }
}

TEST(PanelBand, NoRowsDrawNothing) {
  ALLEGRO_BITMAP* before = busy_screen();
  ALLEGRO_BITMAP* after = busy_screen();
  draw_panel_band(10, 0);
  draw_panel_band(10, -4);
  EXPECT_EQ(grab(before), grab(after));
  al_destroy_bitmap(before);
  al_destroy_bitmap(after);
}

}  // namespace
