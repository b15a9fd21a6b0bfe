// The intro story: a picture of text scrolls up behind a frame, then the game
// begins; ENTER skips it.
#include <allegro5/allegro.h>

#include "shell/assets.h"
#include "shell/key_latch.h"
#include "shell/music.h"
#include "shell/obj_main.h"
#include "shell/scroll_up.h"
#include "shell/shell_globals.h"

void obj_main::draw_story() {
  al_clear_to_color(al_map_rgb(0, 0, 0));
  al_draw_bitmap(intro_back2, 0, 0, 0);
  if (!scroll_up(y2, -288.0f)) {  // 2791 steps from 270
    // The game block, later in this pass, runs the first frame of play.
    music_stop();
    scene = scene_game;
  }
  al_draw_bitmap(story, 32, y2 - 24, 0);
  al_draw_bitmap(intro_back1, 0, 0, 0);
}

void obj_main::logic_story() {
  music_play(keldrum_music, 1.0f, 1.0f);
  if (key_latch(ALLEGRO_KEY_ENTER, enter_down)) {
    // The game's logic, later in this pass, starts the floor's music.
    music_stop();
    scene = scene_game;
    paused = false;
  }
}
