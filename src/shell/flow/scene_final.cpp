// The final-floor scene: six captions over a picture with the hero and the
// floating amulet, then the eyes slide down over it; 1800 frames or ENTER.
#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>

#include "platform/obj_window.h"
#include "shell/anim_cycle.h"
#include "shell/assets.h"
#include "shell/key_latch.h"
#include "shell/music.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"

namespace {

constexpr int scene_length = 1800;  // frames

// Captions by the frame they start on.
struct caption {
  int from;
  const char* text;
};
constexpr caption captions[] = {
    {1, "So, you really have come this far..."},
    {200, "If you want me..."},
    {400, "...you must first defeat..."},
    {600, "...the Eight Guardians!"},
    {800, "Goodluck, traveller..."},
    {1000, "... you really need it!"},
};

constexpr int amulet_y[4] = {48, 47, 46, 47};  // by animation step

}  // namespace

void obj_main::draw_final() {
  if (scene8_frame != scene_length) {
    scene8_frame++;
  } else {
    // Floor 10 begins; the game block runs in this pass, and this block
    // still draws once below.
    music_stop();
    scene = scene_game;
  }

  // The amulet bobs one step every 9 frames.
  anim_cycle(aframe, c_aframe, 8);

  al_clear_to_color(al_map_rgb(0, 0, 0));
  al_draw_bitmap(final, 0, 0, 0);
  // The hero seen from behind: first column of the sheet's second row.
  al_draw_bitmap_region(adventurer, 0, 16, 16, 16, 232, 184, 0);
  al_draw_bitmap(amulet, 208, amulet_y[aframe], 0);

  for (const caption& c : captions)
    if (scene8_frame >= c.from) s8_text = c.text;
  if (s8_text)
    al_draw_text(font2, al_map_rgb(255, 255, 255), obj_window::picture_w / 2, 8,
                 ALLEGRO_ALIGN_CENTRE, s8_text);

  // The eyes slide in from y -300 at frame 1200 and alone cover the view
  // from frame 1500 on.
  if (scene8_frame > 1199) {
    if (scene8_frame > 1499) al_clear_to_color(al_map_rgb(0, 0, 0));
    al_draw_bitmap(coming_eyes, 0, scene8_frame - 1500, 0);
  }
}

void obj_main::logic_final() {
  music_play(keldrum_music, 1.0f, 1.0f);
  if (key_latch(ALLEGRO_KEY_ENTER, enter_down)) {
    // The game's logic, later in this pass, starts the music of floor 10.
    scene = scene_game;
    paused = false;
    music_stop();
  }
}
