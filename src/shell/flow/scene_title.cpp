// The title menu: NEW GAME, LOAD GAME, EXIT GAME under the title picture.
#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>

#include "persist/file_names.h"
#include "shell/assets.h"
#include "shell/key_latch.h"
#include "shell/music.h"
#include "shell/obj_main.h"
#include "shell/play_sound.h"
#include "shell/shell_globals.h"

namespace {

// Each text is drawn in black, then in white 2 px right and 2 px up.
struct menu_item {
  const char* text;
  int x, y;  // the black copy
};
constexpr menu_item title_items[3] = {
    {"NEW GAME", 150, 174},
    {"LOAD GAME", 150, 202},
    {"EXIT GAME", 150, 230},
};
constexpr int cursor_x = 134;     // the cursor's white copy keeps this x
constexpr int item_spacing = 28;  // rows of the cursor

}  // namespace

void obj_main::draw_title() {
  // The title picture covers the view, so nothing is cleared first.
  al_draw_bitmap(title_image, 0, 0, 0);
  const ALLEGRO_COLOR black = al_map_rgb(0, 0, 0);
  const ALLEGRO_COLOR white = al_map_rgb(255, 255, 255);
  for (const menu_item& m : title_items) {
    al_draw_text(font, black, m.x, m.y, ALLEGRO_ALIGN_LEFT, m.text);
    al_draw_text(font, white, m.x + 2, m.y - 2, ALLEGRO_ALIGN_LEFT, m.text);
  }
  const int cy = title_items[0].y + item_spacing * pos;
  al_draw_text(font, black, cursor_x, cy, ALLEGRO_ALIGN_LEFT, ">");
  al_draw_text(font, white, cursor_x, cy - 2, ALLEGRO_ALIGN_LEFT, ">");
}

void obj_main::logic_title() {
  // A held ENTER keeps the latch set and the pause cleared, pressed anew or not.
  if (key_is_down(ALLEGRO_KEY_ENTER)) {
    if (!enter_down) {
      if (pos == 0) {
        music_stop();  // the story's music starts in its own logic next frame
        scene = scene_story;
      } else if (pos == 2) {
        esc = true;  // no question, no save, no relaunch
      } else if (loadLuaScript(save_game_file) != -1) {
        scene = scene_game;  // the game's logic, later in this pass, starts its music
        music_stop();
      }
      // A save missing or unusable has shown its box; the menu and its music stay.
    }
    enter_down = true;
    paused = false;
  } else {
    enter_down = false;
  }

  // The cursor is read in the frame of a choice too, after it.
  if (key_latch(ALLEGRO_KEY_UP, lkeydown) && pos != 0) {
    pos--;
    play_sound(sfx_hit, false);
  }
  if (key_latch(ALLEGRO_KEY_DOWN, rkeydown) && pos != 2) {
    pos++;
    play_sound(sfx_hit, false);
  }
}
