// The floor-passed screen: the floor just passed and its time bonus, each
// line held for a second, then the choice to go on or to save and quit. Both
// choices write the save game, which holds the raised floor number.
#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>

#include <string>

#include "platform/platform.h"
#include "player/obj_player.h"
#include "shell/assets.h"
#include "shell/floors.h"
#include "shell/key_latch.h"
#include "shell/music.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"

namespace {

// The blanks belong to the texts and move their centres.
constexpr const char* choice_texts[2] = {"Next floor, please!       ",
                                         "      Save & Quit, I'm a coward."};
constexpr int choice_y[2] = {160, 192};
struct box {
  int x1, y1, x2, y2;
};
constexpr box choice_frames[2] = {{128, 158, 368, 180}, {128, 190, 368, 212}};

}  // namespace

void obj_main::draw_floor_passed() {
  const ALLEGRO_COLOR white = al_map_rgb(255, 255, 255);
  if (lets_wait) {
    // The first frame presents its two result lines itself, a second each.
    const std::string floor_text = obj_player::inttostring(_floor);
    const std::string bonus_text = obj_player::inttostring(18000 - time_bonus);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    al_draw_text(font2, white, 238, 96, ALLEGRO_ALIGN_CENTRE, "You passed the floor");
    al_draw_text(font2, white, 318, 96, ALLEGRO_ALIGN_CENTRE, floor_text.c_str());
    platform.flip();
    platform.rest(1.0);
    al_draw_text(font2, white, 212, 132, ALLEGRO_ALIGN_CENTRE, "Time bonus: ");
    al_draw_text(font2, white, 260, 132, ALLEGRO_ALIGN_LEFT, bonus_text.c_str());
    platform.flip();
    _floor++;
    platform.rest(1.0);
    lets_wait = false;
  }
  al_clear_to_color(al_map_rgb(0, 0, 0));
  al_draw_text(font2, white, 238, 96, ALLEGRO_ALIGN_CENTRE, "What do you want to do?");
  for (int i = 0; i < 2; i++)
    al_draw_text(font2, white, 238, choice_y[i], ALLEGRO_ALIGN_CENTRE, choice_texts[i]);
  if (pos == 0 || pos == 1) {
    const box& b = choice_frames[pos];
    al_draw_rectangle(b.x1, b.y1, b.x2, b.y2, white, 0);  // hairline
  }
}

void obj_main::logic_floor_passed() {
  music_stop();  // silence here, so the next scene's music starts at once
  if (key_latch(ALLEGRO_KEY_ENTER, enter_down)) {
    writeSaveFile();
    if (pos == 1) {
      esc = true;  // ends after this frame, without a relaunch
    } else {
      // The game's logic, later in this pass, starts the floor; the final
      // floor's scene comes first and starts next frame.
      scene = _floor == last_floor ? scene_final : scene_game;
      paused = false;
      lets_wait = true;
    }
  }
  if (key_latch(ALLEGRO_KEY_UP, lkeydown) && pos != 0) pos--;
  if (key_latch(ALLEGRO_KEY_DOWN, rkeydown) && pos != 1) pos++;
}
