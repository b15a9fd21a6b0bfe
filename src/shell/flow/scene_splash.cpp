// The splash: the maker's logo fades in and out, then the title picture fades
// in while the title music starts. No key acts here but the frame's tail.
#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include <algorithm>

#include "platform/obj_window.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/music.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"

namespace {

// A black veil over the whole view. Alpha 1 or more covers the picture fully;
// it is clamped so the blend never sees an infinite alpha (frame 120 divides
// by zero), which would give NaN on black pixels.
void veil(double alpha) {
  float a = static_cast<float>(std::min(alpha, 1.0));
  al_draw_filled_rectangle(0, 0, obj_window::picture_w, obj_window::picture_h,
                           al_map_rgba_f(0, 0, 0, a));
}

}  // namespace

void obj_main::draw_splash() {
  if (frame > 179) {
    // The title block, later in this pass, draws the menu in this frame.
    scene = scene_title;
    return;
  }
  if (frame < 60) {  // the logo fades in: covered up to frame 2
    al_clear_to_color(al_map_rgb(0, 0, 0));
    al_draw_bitmap(created_by, 120, 103, 0);
    veil(2.0 / frame);
  } else if (frame < 120) {  // the logo fades out
    al_clear_to_color(al_map_rgb(0, 0, 0));
    al_draw_bitmap(created_by, 120, 103, 0);
    veil((frame - 60) / 60.0);
  } else {  // the title picture fades in with its music
    music_play(keldrum_theme2, 0.75f, 1.0f);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    al_draw_bitmap(title_image, 0, 0, 0);
    veil(frame == 120 ? 1.0 : 2.0 / (frame - 120));
  }
  // The splash sleeps once more each frame, beside the frame's own rest.
  platform.rest(1.0 / 60.0);
  frame++;
}
