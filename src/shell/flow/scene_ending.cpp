// The first ending picture slides down into place, stays a second, and hands
// over to the ending text; ENTER skips it.
#include <allegro5/allegro.h>

#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/key_latch.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"

void obj_main::draw_ending() {
  al_clear_to_color(al_map_rgb(0, 0, 0));
  if (y2 < 1.0f) {
    y2 = y2 + 0.5f;  // 742 steps from -370, ending at exactly 1
  } else {
    // The last presented picture stays on the screen through the wait; the
    // ending text's block, later in this pass, draws its first frame.
    platform.rest(1.0);
    y2 = 270.0f;
    scene = scene_ending2;
  }
  al_draw_bitmap(ending, 0, y2, 0);
}

void obj_main::logic_ending() {
  // The ending text's block, later in this pass, finds ENTER latched.
  if (key_latch(ALLEGRO_KEY_ENTER, enter_down)) {
    y2 = 270.0f;
    scene = scene_ending2;
    paused = false;
  }
}
