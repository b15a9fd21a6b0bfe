// The high-score screen, the last of every run: the score is matched against
// the table on the first frame, a place won takes a typed name, and ENTER
// ends the run with a relaunch.
#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>

#include <string>

#include "persist/persist_globals.h"
#include "platform/obj_window.h"
#include "player/obj_player.h"
#include "shell/assets.h"
#include "shell/key_latch.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"

namespace {

constexpr int max_letters = 29;       // name[] keeps its terminating zero
constexpr int backspace_latch = 128;  // key_downs entry of BACKSPACE
constexpr int row_top = 64;           // y of rank 1
constexpr int row_height = 16;

}  // namespace

void obj_main::draw_letter() {
  // Letter key codes run A = 1 to Z = 26, so several letters pressed in one
  // frame append in alphabetical order.
  for (int k = ALLEGRO_KEY_A; k <= ALLEGRO_KEY_Z; k++) {
    if (key_latch(k, key_downs[k]) && namepos < max_letters) {
      name[namepos] = static_cast<char>('A' + (k - ALLEGRO_KEY_A));
      namepos++;
    }
  }
  if (key_latch(ALLEGRO_KEY_BACKSPACE, key_downs[backspace_latch]) && namepos > 0) {
    namepos--;
    name[namepos] = 0;
  }
}

void obj_main::draw_hiscores() {
  const ALLEGRO_COLOR white = al_map_rgb(255, 255, 255);
  al_clear_to_color(al_map_rgb(0, 0, 0));
  al_draw_bitmap(hiscore_back, 0, 0, 0);
  if (!skip) draw_letter();
  al_draw_text(font, white, obj_window::picture_w / 2, 8, ALLEGRO_ALIGN_CENTRE, "HIGH SCORES");
  for (int i = 0; i < 10; i++) {
    const float y = row_top + row_height * i;
    al_draw_text(font2, white, 456, y, ALLEGRO_ALIGN_RIGHT,
                 obj_player::inttostring(hiscores[i]).c_str());
    al_draw_text(font2, white, 64, y, ALLEGRO_ALIGN_LEFT, name_hiscores[i].c_str());
  }
  // The typed name over the row of the place won, whose name is empty.
  if (!skip)
    al_draw_text(font2, white, 64, row_top - row_height + row_height * position, ALLEGRO_ALIGN_LEFT,
                 name);
}

void obj_main::logic_hiscores() {
  if (!find_place) {
    // ENTER is not looked at on the first frame; its latch keeps its value.
    insert_hiscore();
    find_place = true;
    return;
  }
  if (key_latch_pressed(ALLEGRO_KEY_ENTER, enter_down)) {
    if (!skip) {
      name_hiscores[position - 1] = name;
      writeHiscores();
    }
    // The run ends after this frame and main starts a fresh copy.
    dead = true;
    esc = true;
  }
}
