// The credits scroll up, then the high-score screen follows.
#include <allegro5/allegro.h>

#include "shell/assets.h"
#include "shell/key_latch.h"
#include "shell/obj_main.h"
#include "shell/scroll_up.h"
#include "shell/shell_globals.h"

void obj_main::draw_credits() {
  al_clear_to_color(al_map_rgb(0, 0, 0));
  if (!scroll_up(y2, -360.0f)) {  // 3150 steps from 270
    // The high-score block, later in this pass, draws the table this frame.
    scene = scene_hiscores;
  }
  al_draw_bitmap(credits, 120, y2, 0);
}

void obj_main::logic_credits() {
  if (key_latch(ALLEGRO_KEY_ENTER, enter_down)) {
    scene = scene_hiscores;
    paused = false;
  }
}
