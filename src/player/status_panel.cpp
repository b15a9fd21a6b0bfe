// The status panel over the game view, and the game's one number formatter.
#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "player/obj_player.h"
#include "player/panel_band.h"
#include "shell/assets.h"
#include "shell/shell_globals.h"

namespace {

// A text drawn grey, then white at a second place: a 1-pixel shadow edge.
struct shadowed_text {
  float gx, gy;  // grey copy
  float wx, wy;  // white copy
};

void draw_shadowed(const char* text, shadowed_text at) {
  al_draw_text(font2, al_map_rgb(125, 125, 125), at.gx, at.gy, 0, text);
  al_draw_text(font2, al_map_rgb(255, 255, 255), at.wx, at.wy, 0, text);
}

void draw_shadowed(const std::string& text, shadowed_text at) { draw_shadowed(text.c_str(), at); }

// Icons are 12 px apart from x 2; from the 41st on they lie past the 480-px
// view, so a count raised without bound (health above its containers, or a
// hand-edited save) draws no more than can be seen.
constexpr int visible_icons = 40;

void draw_icon_row(int count, int sheet_x, float y) {
  const int n = std::min(count, visible_icons);
  for (int i = 0; i < n; i++)
    al_draw_bitmap_region(live_and_mana, sheet_x, 0, 8, 8, 12 * i + 2, y, 0);
}

}  // namespace

std::string obj_player::inttostring(int integer) {
  std::ostringstream out;
  out << integer;
  return out.str();
}

void obj_player::draw2() {
  const std::string levelstr = inttostring(level);
  const std::string keystr = inttostring(collected_keys);
  const std::string strstr = inttostring(strength);
  const std::string endstr = inttostring(endurance);
  const std::string intstr = inttostring(intelligence);
  const std::string accstr = inttostring(accuracy);
  const std::string str_score =
      inttostring(static_cast<int>(score));  // above INT_MAX shows negative
  const std::string str__floor = inttostring(_floor);

  draw_panel_band(0, 56);

  // Bitmaps and texts are batched between the primitives that surround them.
  al_hold_bitmap_drawing(true);
  draw_shadowed("Level: ", {1, 1, 2, 1});
  draw_shadowed(levelstr, {47, 1, 48, 1});
  al_draw_text(font2, al_map_rgb(125, 125, 125), 127, 0, 0, "Experience: ");
  al_draw_text(font2, al_map_rgb(255, 255, 255), 128, 0, 0, "Experience:");
  al_hold_bitmap_drawing(false);

  // Experience bar; the fill is not clamped and may run past the frame for
  // the one frame before a level-up takes it back to 0.
  al_draw_filled_rectangle(224, 3, 424, 15, al_map_rgb(64, 64, 64));
  al_draw_rectangle(225, 4, 424, 15, al_map_rgb(16, 16, 16), 1);
  const float fill_end = 225.0f + experience;
  al_draw_filled_rectangle(225, 4, fill_end, 14, al_map_rgb(32, 200, 120));
  al_draw_filled_rectangle(225, 6, fill_end, 12, al_map_rgb(64, 225, 155));
  al_draw_filled_rectangle(225, 8, fill_end, 10, al_map_rgb(96, 255, 180));

  al_hold_bitmap_drawing(true);
  draw_icon_row(maxhealth, 8, 18);  // empty containers
  draw_icon_row(health, 0, 18);     // full hearts, also beyond the containers
  draw_icon_row(maxmana, 24, 28);
  draw_icon_row(mana, 16, 28);
  al_draw_bitmap_region(items, 32, 0, 16, 16, 2, 36, 0);  // the key icon
  draw_shadowed("x", {23, 36, 24, 36});
  draw_shadowed(keystr, {36, 36, 35, 36});  // white 1 px left of the grey
  al_hold_bitmap_drawing(false);

  draw_panel_band(238, 33);

  al_hold_bitmap_drawing(true);
  draw_shadowed("Strength: ", {1, 250, 2, 250});
  draw_shadowed(strstr, {69, 250, 70, 250});
  draw_shadowed("Intelligence: ", {95, 250, 96, 250});
  draw_shadowed(intstr, {181, 250, 182, 250});
  draw_shadowed("Endurance: ", {207, 250, 208, 250});
  draw_shadowed(endstr, {291, 250, 292, 250});
  draw_shadowed("Accuracy: ", {319, 250, 320, 250});
  draw_shadowed(accstr, {391, 250, 392, 250});
  draw_shadowed("SCORE:", {100, 36, 99, 36});  // white 1 px left of the grey
  draw_shadowed(str_score, {167, 36, 168, 36});
  draw_shadowed("Floor:", {319, 36, 320, 36});
  draw_shadowed(str__floor, {379, 36, 380, 36});
  al_hold_bitmap_drawing(false);
}
