// The ending text scrolls up behind its frame, then the credits follow.
#include <allegro5/allegro.h>

#include "shell/assets.h"
#include "shell/key_latch.h"
#include "shell/obj_main.h"
#include "shell/scroll_up.h"
#include "shell/shell_globals.h"

void obj_main::draw_ending2() {
  al_clear_to_color(al_map_rgb(0, 0, 0));
  al_draw_bitmap(intro_back2, 0, 0, 0);
  if (!scroll_up(y2, -288.0f)) {  // 2791 steps from 270
    // The credits' block came earlier in this pass: they show next frame.
    y2 = 270.0f;
    scene = scene_credits;
  }
  al_draw_bitmap(ending3, 32, y2, 0);
  al_draw_bitmap(ending2, 0, 0, 0);
}

void obj_main::logic_ending2() {
  // The credits' block, later in this pass, finds ENTER latched.
  if (key_latch(ALLEGRO_KEY_ENTER, enter_down)) {
    scene = scene_credits;
    y2 = 270.0f;
    paused = false;
  }
}
