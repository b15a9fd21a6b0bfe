// The logic pass and the tail that ends every frame.
#include <allegro5/allegro.h>
#include <allegro5/allegro_native_dialog.h>
#include <allegro5/allegro_primitives.h>

#include <cstdio>

#include "persist/file_names.h"
#include "platform/obj_window.h"
#include "platform/platform.h"
#include "player/obj_player.h"
#include "shell/assets.h"
#include "shell/floors.h"
#include "shell/key_latch.h"
#include "shell/music.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"

void obj_main::MainLoop() {
  if (scene == scene_hiscores) logic_hiscores();
  if (scene == scene_story) logic_story();
  if (scene == scene_final) logic_final();
  if (scene == scene_ending) logic_ending();
  if (scene == scene_ending2) logic_ending2();
  if (scene == scene_credits) logic_credits();
  if (scene == scene_title) logic_title();
  if (scene == scene_floor_passed) logic_floor_passed();
  if (scene == scene_game) logic_game();
  frame_tail();
}

void obj_main::quit_question() {
  // Only Yes counts; a box closed without a button, or none shown, is No.
  if (platform.message_box("Are you sure?", "Do you REALLY want to exit this game?",
                           "Your progress will be lost.", ALLEGRO_MESSAGEBOX_YES_NO) == 1)
    esc = true;
}

void obj_main::get_window_event() {
  int type = 0;
  get_event = platform.poll_event(events, &type);
  if (!get_event) return;
  if (type == ALLEGRO_EVENT_DISPLAY_CLOSE) quit_question();
  // A new window size lays the picture out anew; every other event (expose,
  // focus) is ignored.
  if (type == ALLEGRO_EVENT_DISPLAY_RESIZE) platform.resized();
}

void obj_main::frame_tail() {
  // The pace: a fixed rest after the frame's work, which is not measured.
  platform.rest(1.0 / 60.0);
  get_window_event();
  platform.read_keyboard(&kbstate);

  // ESCAPE asks once per press, whatever the answer.
  if (key_is_down(ALLEGRO_KEY_ESCAPE)) {
    if (!esc_key_down) quit_question();
    esc_key_down = true;
  } else {
    esc_key_down = false;
  }

  if (player.health < 1) {
    std::remove(save_game_file);
    platform.message_box("Game Over!", "You were knocked out.", "Better luck next time!", 0);
    scene = scene_hiscores;
    player.health = player.maxhealth;
  }

  // The last floor's end: fires once, since the count goes back to 0.
  if (_floor == last_floor && eyes_destroyed > 7) {
    if (scene != scene_ending) {
      for (int i = 0; i <= 10; i++) {
        al_draw_filled_rectangle(0, 0, obj_window::picture_w, obj_window::picture_h,
                                 al_map_rgba_f(1.0f, 0.5f, 0.0f, 0.1f * i));
        platform.rest(0.1);
        platform.flip();
      }
      music_stop();
      music_play(keldrum_music, 1.0f, 1.25f);
      scene = scene_ending;
    }
    y2 = -370.0f;  // where the first ending picture starts
    eyes_destroyed = 0;
  }
}
