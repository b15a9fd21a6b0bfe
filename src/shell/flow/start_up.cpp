// The life of one process: start values, set-up, the frame loop, shutdown.
#include <allegro5/allegro.h>
#include <allegro5/allegro_acodec.h>
#include <allegro5/allegro_audio.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_native_dialog.h>
#include <allegro5/allegro_primitives.h>
#include <allegro5/allegro_ttf.h>

#include <cstdio>
#include <cstdlib>

#include "objects/obj_heart.h"
#include "objects/obj_heart_weak.h"
#include "objects/obj_manapotion.h"
#include "persist/atomic_file.h"
#include "persist/file_names.h"
#include "platform/install_audio.h"
#include "platform/obj_window.h"
#include "platform/sound_engine.h"
#include "player/obj_boomerang.h"
#include "player/obj_inventory.h"
#include "player/obj_magic.h"
#include "player/obj_player.h"
#include "shell/assets.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"
#include "world/map_cache.h"
#include "world/obj_camera.h"
#include "world/world_globals.h"

void obj_main::start_values() {
  player.accuracy = 2;
  player.level = 1;
  player.experience = 0;
  player.score = 0;
  // A write cut short by a kill leaves its temporary file; a write still in
  // progress in another copy of the game is left alone. This is the one
  // place that runs before any read or write of the game's files.
  remove_unfinished_writes();
  // The high-score table is read before the media library starts.
  loadLuaScript(hiscores_file);
  brang.off = true;
  magic.off = true;
  heart.off = 1;
  heartw.off = 1;
  manapotion.off = 1;
  inventory.posy = 48;  // the cursor's first row on the inventory screen
  inventory.init();
  _floor = 1;
  // The carving starts under the player's start pixel: 2400 / 16 = 150.
  coordinate = {150, 150};
  player.x = 2400.0f;
  player.y = 2400.0f;
  player.damaged_frame = -1;
  inventory.current_item = 4;
  player.maxhealth = 10;
  player.health = 10;
  player.maxmana = 5;
  player.mana = 5;
  player.strength = 2;
  player.intelligence = 2;
  camera.x = 2256.0f;
  camera.y = 2296.0f;
}

int obj_main::run() {
  start_values();
  if (allegro_init() == -1) std::exit(1);
  generate__floor();
  while (!esc) {
    drawScene();
    MainLoop();
  }
  return 0;
}

int obj_main::allegro_init() {
  if (!al_init()) return -1;
  al_install_mouse();
  al_init_primitives_addon();
  al_init_font_addon();
  al_init_ttf_addon();
  al_init_image_addon();
  al_init_native_dialog_addon();
  // Reserving a voice after a failed install aborts inside Allegro; without
  // a sound device the game simply runs silent.
  if (install_audio()) al_reserve_samples(1);  // the one voice all music plays on
  al_init_acodec_addon();

  // A failed step releases what was made and ends the set-up; its one line
  // tells a player who started the game from a terminal what was missing.
  const auto failed = [this](const char* what) {
    if (what) std::fprintf(stderr, "-- cannot %s\n", what);
    destroy();
    return -1;
  };
  al_set_new_display_flags(ALLEGRO_RESIZABLE);
  display = al_create_display(obj_window::picture_w, obj_window::picture_h);
  if (!display) return failed("open the game's window");
  if (!load_assets()) return failed(nullptr);  // it names the file itself
  engine = sound_engine::create();
  if (!engine) return failed("start the sound engine");
  events = al_create_event_queue();
  if (!events) return failed("make the window's event queue");
  al_register_event_source(events, al_get_display_event_source(display));
  // From here each resize reaches the queue; one made since the window
  // opened did not, so the picture's layout starts from the real size.
  game_window.open(display);
  if (!al_install_keyboard() || !al_install_mouse()) return failed("read the keyboard and mouse");
  return 0;
}

void obj_main::destroy() {
  map_cache.release();    // its chunks are bitmaps of the display
  game_window.release();  // so is the window's canvas
  if (display) {
    al_destroy_display(display);
    display = nullptr;
  }
  if (al_is_audio_installed()) al_stop_samples();
  release_assets();
  if (engine) {
    engine->drop();
    engine = nullptr;
  }
  // Audio objects alive at exit can hang Allegro's own shutdown: with every
  // sample and instance gone, the audio system goes too.
  if (al_is_audio_installed()) al_uninstall_audio();
}
