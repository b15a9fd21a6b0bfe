/*
 * Runs the game without a window, a player or a real clock. A table of hooks stands in for the
 * platform: keys, dialog answers, window events and the time come from variables the tests set,
 * while sounds, flips, rests and dialogs are recorded in one shared record. The one-time setup
 * must come first, since everything after it draws to the bitmap it creates. Each test then resets
 * or starts a game, scripts its input, steps frames and looks at the record or the pixels.
 */
#include "harness/harness.h"

#include <allegro5/allegro_acodec.h>
#include <allegro5/allegro_audio.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_primitives.h>
#include <allegro5/allegro_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "objects/objects_globals.h"
#include "persist/persist_globals.h"
#include "platform/install_audio.h"
#include "platform/platform.h"
#include "platform/sound_engine.h"
#include "player/player_globals.h"
#include "shell/assets.h"
#include "shell/music.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"
#include "world/world_globals.h"

namespace harness {

record seen;
std::deque<int> box_answers;
std::deque<int> window_events;
// Every test starts at the same clock second, so a floor a test generates
// does not hang on what the tests before it set.
constexpr std::time_t start_clock = 1000000;
std::time_t clock_now = start_clock;
ALLEGRO_BITMAP* screen;

namespace {
// The scripted keyboard. hold() writes here and the read_keyboard hook copies it out on each read,
// so keys stay down over many frames until the next hold() or reset(); set_keys() bypasses it and
// writes kbstate directly.
ALLEGRO_KEYBOARD_STATE held;

template <class Keys>
void set_state(ALLEGRO_KEYBOARD_STATE* st, const Keys& keys) {
  // Clearing first makes the given keys the whole state: holding A and then B leaves B alone down,
  // and an empty list releases everything.
  keyboard_state_clear(st);
  for (int k : keys) keyboard_state_set(st, k, true);
}

platform_hooks scripted() {
  platform_hooks h;
  h.rest = [](double s) { seen.rested += s; };
  h.flip = [] { seen.flips++; };
  // Hands over one queued event per call, oldest first; on an empty queue it returns false and
  // leaves *type untouched.
  h.poll_event = [](ALLEGRO_EVENT_QUEUE*, int* type) {
    if (window_events.empty()) return false;
    *type = window_events.front();
    window_events.pop_front();
    return true;
  };
  h.read_keyboard = [](ALLEGRO_KEYBOARD_STATE* st) { *st = held; };
  h.message_box = [](const char* title, const char* heading, const char*, int) {
    seen.boxes.emplace_back(title);
    seen.headings.emplace_back(heading);
    // A dialog without a scripted answer returns 0 at once, so a test never blocks on one.
    if (box_answers.empty()) return 0;
    int a = box_answers.front();
    box_answers.pop_front();
    return a;
  };
  h.clock = [] { return clock_now; };
  h.relaunch = [] { seen.relaunches++; };
  return h;
}
}  // namespace

void init() {
  if (chdir(KELDRUM_GAME_DIR) != 0) std::abort();
  if (!al_init()) std::abort();
  al_init_primitives_addon();
  al_init_font_addon();
  al_init_ttf_addon();
  al_init_image_addon();
  // The audio addon must be installed for samples to load; without a sound
  // device it still is, and the game stays silent (and says so in one line,
  // as the game does, instead of the drivers' noise).
  install_audio();
  al_init_acodec_addon();
  al_install_keyboard();
  // Set before the assets load and the screen is created, because the flag affects only bitmaps
  // made afterwards; memory bitmaps need no display.
  al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
  if (!load_assets()) {
    std::fprintf(stderr, "harness: the game's assets are missing in %s\n", KELDRUM_GAME_DIR);
    std::abort();
  }
  screen = al_create_bitmap(480, 270);
  al_set_target_bitmap(screen);
  engine = sound_engine::create();  // no audio installed: silent, but it reports
  engine->on_play = [](const char* f) { seen.sounds.emplace_back(f); };
  platform = scripted();
}

// Also drops scripted answers, events and held keys and puts clock_now back to start_clock, so
// values set before this call, or before start_game(), do not survive it.
void reset() {
  reset_shell_globals();
  reset_world_globals();
  reset_player_globals();
  reset_objects_globals();
  reset_persist_globals();
  music_track = nullptr;
  music_speed = 0;
  seen = record{};
  box_answers.clear();
  window_events.clear();
  clock_now = start_clock;
  keyboard_state_clear(&held);
  al_set_target_bitmap(screen);
  al_clear_to_color(al_map_rgb(0, 0, 0));
}

void start_game() {
  reset();
  app.start_values();
  app.generate__floor();
}

void hold(std::initializer_list<int> keys) { set_state(&held, keys); }

void hold(const std::vector<int>& keys) { set_state(&held, keys); }

void set_keys(std::initializer_list<int> keys) { set_state(&kbstate, keys); }

void set_keys(const std::vector<int>& keys) { set_state(&kbstate, keys); }

// Drawing comes before the logic, so what the logic changes in this frame is drawn by the next
// frame's drawScene().
void frame() {
  app.drawScene();
  app.MainLoop();
}

void frames(int n) {
  for (int i = 0; i < n; i++) frame();
}

rgb pixel(int x, int y) {
  unsigned char r, g, b;
  al_unmap_rgb(al_get_pixel(screen, x, y), &r, &g, &b);
  return {r, g, b};
}

picture grab(ALLEGRO_BITMAP* bitmap) {
  const int w = al_get_bitmap_width(bitmap), h = al_get_bitmap_height(bitmap);
  const ALLEGRO_LOCKED_REGION* r =
      al_lock_bitmap(bitmap, ALLEGRO_PIXEL_FORMAT_ABGR_8888_LE, ALLEGRO_LOCK_READONLY);
  picture p(static_cast<size_t>(w) * h);
  // Copied row by row because the pitch may exceed the row's bytes or be negative. For the 480 by
  // 270 screen, row 1 starts at element 480 and each row is 1920 bytes.
  for (int y = 0; y < h; y++)
    std::memcpy(&p[static_cast<size_t>(w) * y], static_cast<const char*>(r->data) + y * r->pitch,
                static_cast<size_t>(w) * 4);
  al_unlock_bitmap(bitmap);
  return p;
}

void save_screen(const char* file) { al_save_bitmap(file, screen); }

void save_artefact(const char* name) {
  std::error_code ec;
  std::filesystem::create_directories(KELDRUM_ARTEFACTS_DIR, ec);
  const std::string file = std::string(KELDRUM_ARTEFACTS_DIR) + "/" + name;
  EXPECT_TRUE(al_save_bitmap(file.c_str(), screen)) << file;
}

temp_dir::temp_dir(const char* tag) {
  char here[4096];
  if (getcwd(here, sizeof here) == nullptr) {
    ADD_FAILURE() << "temp_dir: no current folder";
    return;
  }
  here_ = here;
  std::string pattern = std::string("/tmp/keldrum_") + tag + "_XXXXXX";
  // mkdtemp replaces the X's inside the string itself, so afterwards pattern holds the real folder
  // name.
  if (mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "temp_dir: cannot make " << pattern;
    return;
  }
  path_ = pattern;
  entered_ = chdir(path_.c_str()) == 0;
  if (!entered_) ADD_FAILURE() << "temp_dir: cannot enter " << path_;
}

temp_dir::~temp_dir() {
  // The old folder is entered again before the removal, so the process is not left in a deleted
  // directory. An empty here_ or path_ means the constructor stopped before that step and there is
  // nothing to undo.
  if (!here_.empty()) {
    EXPECT_EQ(chdir(here_.c_str()), 0) << here_;
  }
  if (path_.empty()) return;
  // A test may leave the folder read-only; give it back before removing it.
  std::error_code ec;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
  std::filesystem::remove_all(path_, ec);
  EXPECT_FALSE(ec) << "temp_dir: cannot remove " << path_ << ": " << ec.message();
}

}  // namespace harness
