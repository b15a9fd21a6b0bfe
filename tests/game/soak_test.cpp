// The soak: many thousands of whole frames of random keyboard input across
// every scene and every floor, the floors entered by loading hand-written save
// games (valid ones and hand-edited ones with values out of range) through
// LOAD GAME on the title menu. Every frame must return, and after every frame
// the state must be one the game can go on from: no index outside its table,
// no object outside its pool, the scene a scene. Run under the sanitizers too.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "objects/exploder.h"
#include "objects/item_brick.h"
#include "objects/item_key.h"
#include "objects/item_traps.h"
#include "objects/obj_enemy_bat.h"
#include "objects/obj_enemy_eye.h"
#include "objects/obj_enemy_mage.h"
#include "objects/obj_enemy_slime.h"
#include "objects/obj_firestorm.h"
#include "objects/obj_item_1.h"
#include "objects/obj_item_2.h"
#include "objects/obj_teleport.h"
#include "persist/file_names.h"
#include "platform/platform.h"
#include "player/obj_boomerang.h"
#include "player/obj_inventory.h"
#include "player/obj_magic.h"
#include "player/obj_player.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"
#include "world/obj_camera.h"

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
constexpr long soak_frames = 24000;  // the sanitizers run a frame two to three times slower
constexpr unsigned frame_limit_s = 60;
#else
constexpr long soak_frames = 60000;
constexpr unsigned frame_limit_s = 20;
#endif
constexpr unsigned soak_seed = 20240610;
// Some 60 episodes, so every kind of start comes round several times.
constexpr long episode_frames = soak_frames / 60;

// The watchdog: a frame that has not returned after frame_limit_s seconds
// ends the program with the frame's number, so a hang fails the run loudly.
volatile sig_atomic_t frame_number = 0;
void watchdog(int) {
  char text[96];
  const int n = std::snprintf(text, sizeof text, "soak: frame %ld did not return (hang)\n",
                              static_cast<long>(frame_number));
  if (n > 0) (void)!write(2, text, static_cast<size_t>(n));
  std::abort();
}

// Every key the game reads.
std::vector<int> game_keys() {
  std::vector<int> k = {ALLEGRO_KEY_UP,     ALLEGRO_KEY_DOWN,     ALLEGRO_KEY_LEFT,
                        ALLEGRO_KEY_RIGHT,  ALLEGRO_KEY_SPACE,    ALLEGRO_KEY_LCTRL,
                        ALLEGRO_KEY_LSHIFT, ALLEGRO_KEY_ENTER,    ALLEGRO_KEY_TAB,
                        ALLEGRO_KEY_ESCAPE, ALLEGRO_KEY_BACKSPACE};
  for (int c = ALLEGRO_KEY_A; c <= ALLEGRO_KEY_Z; c++) k.push_back(c);
  return k;
}

// The values a save game carries, written in the game's own save format.
struct save_values {
  const char* what;
  int maxhp = 10, hp = 10, maxmp = 5, mp = 5, str = 2, intel = 2, level = 1, exp = 0;
  int score = 0;
  int slots[21] = {1, 2, 3};
  int floor = 1;
  int wpn = 0, arm = 0, brn = 0, current = 4;
};

std::string save_text(const save_values& v) {
  auto n = [](int i) { return std::to_string(i); };
  std::string t = std::string(save_game_first_line) + "\n";
  t += "player_max_hp = " + n(v.maxhp) + "\n";
  t += "player_hp = " + n(v.hp) + "\n";
  t += "player_max_mp = " + n(v.maxmp) + "\n";
  t += "player_mana = " + n(v.mp) + "\n";
  t += "player_strength = " + n(v.str) + "\n";
  t += "player_intelligence = " + n(v.intel) + "\n";
  t += "player_level = " + n(v.level) + "\n";
  t += "player_exp = " + n(v.exp) + "\n";
  t += "player_score = " + n(v.score) + "\n";
  t += "inventory_index = { }\n";
  for (int s = 1; s <= 21; s++) t += "inventory_index[" + n(s) + "] = " + n(v.slots[s - 1]) + "\n";
  t += "_floor = " + n(v.floor) + "\n";
  t += "get_player_status(player_max_hp,player_hp,player_max_mp,player_mana,player_strength,"
       "player_intelligence,player_level,player_exp,player_score)\n";
  t += "for i = 1, 21 do\n  set_inventory(i,inventory_index[i])\nend\n";
  t += "equip(" + n(v.wpn) + "," + n(v.arm) + "," + n(v.brn) + "," + n(v.current) + ")\n";
  t += "set_floor(_floor)\n-- end of file";
  return t;
}

std::vector<save_values> soak_saves() {
  std::vector<save_values> s;
  // A fair game on each floor: stronger with the floor, items collected.
  for (int f = 1; f <= 10; f++) {
    save_values v;
    v.what = "valid";
    v.floor = f;
    v.level = f;
    v.maxhp = v.hp = 10 + 2 * (f - 1);
    v.maxmp = v.mp = 5 + (f - 1);
    v.str = v.intel = 2 + f;
    v.exp = 20 * f;
    v.score = 5000 * f;
    const int found[] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    for (int i = 0; i < f + 2 && i < 17; i++) v.slots[3 + i] = found[i];
    v.current = 4 + (f + 2 < 17 ? f + 2 : 17);
    v.wpn = f % 8;
    v.arm = f % 7;
    v.brn = f % 6;
    s.push_back(v);
  }
  // Hand-edited ones.
  auto edited = [&](const char* what, auto change) {
    save_values v;
    v.what = what;
    change(v);
    s.push_back(v);
  };
  for (int f : {0, 11, 99, -5}) edited("floor out of range", [f](save_values& v) { v.floor = f; });
  edited("slot items -7 and 999", [](save_values& v) {
    for (int i = 0; i < 21; i++) v.slots[i] = i % 2 ? -7 : 999;
  });
  edited("equip indices negative", [](save_values& v) { v.wpn = v.arm = v.brn = -1; });
  edited("equip indices past the tables", [](save_values& v) {
    v.wpn = 8;
    v.arm = 7;
    v.brn = 6;
  });
  edited("equip indices huge", [](save_values& v) {
    v.wpn = INT_MAX;
    v.arm = INT_MIN;
    v.brn = 1000000;
  });
  for (int c : {0, 50, 21, 22, -3})
    edited("current_item out of range", [c](save_values& v) { v.current = c; });
  edited("level 0", [](save_values& v) { v.level = 0; });
  edited("level -3", [](save_values& v) { v.level = -3; });
  edited("huge maxhealth", [](save_values& v) { v.maxhp = v.hp = 2000000000; });
  edited("huge maxhealth on floor 10", [](save_values& v) {
    v.maxhp = v.hp = 2000000000;
    v.floor = 10;
  });
  edited("the largest maxhealth at a level-up", [](save_values& v) {
    v.maxhp = v.hp = INT_MAX;
    v.exp = 199;
  });
  edited("health 0", [](save_values& v) { v.hp = 0; });
  edited("health -5, maxhealth 0", [](save_values& v) {
    v.hp = -5;
    v.maxhp = 0;
  });
  edited("mana huge, strength negative", [](save_values& v) {
    v.maxmp = v.mp = 2000000000;
    v.str = -100;
    v.intel = -100;
  });
  edited("experience at the threshold", [](save_values& v) { v.exp = 199; });
  edited("score with its top bit", [](save_values& v) { v.score = -1; });
  edited("the Blood Sword at health 1", [](save_values& v) {
    v.hp = 1;
    v.slots[3] = 18;
    v.wpn = 6;
  });
  edited("everything at once", [](save_values& v) {
    v.floor = 11;
    v.level = -3;
    v.maxhp = 2000000000;
    v.hp = 7;
    v.current = 50;
    v.wpn = 9;
    v.arm = -2;
    v.brn = 77;
    for (int i = 0; i < 21; i++) v.slots[i] = 999;
  });
  return s;
}

// What the run covered.
struct coverage {
  long frames = 0;
  long key_events = 0;  // a key going down or coming up
  long presses[ALLEGRO_KEY_MAX] = {};
  unsigned scenes = 0;  // bit per scene
  unsigned floors = 0;  // bit per floor 1..10 played in the game scene
  int loads = 0;
  int episodes = 0;
  double slowest_frame_s = 0;
};

// Random input in stretches: a held key, a chord of several, rapid taps of
// one key, or nothing.
class random_keyboard {
 public:
  explicit random_keyboard(std::mt19937& g) : gen(g), keys(game_keys()) {}

  std::vector<int> next() {
    if (left <= 0) choose();
    left--;
    if (mode == tapping) {
      tap_down = !tap_down;
      return tap_down ? held : std::vector<int>{};
    }
    return held;
  }

 private:
  enum { holding, chord, tapping, idle };
  int pick() { return keys[std::uniform_int_distribution<size_t>(0, keys.size() - 1)(gen)]; }
  // The arrows, SPACE, CTRL and SHIFT are what play is made of: favour them.
  int pick_weighted() {
    if (std::uniform_int_distribution<int>(0, 2)(gen) > 0)
      return keys[std::uniform_int_distribution<size_t>(0, 6)(gen)];
    return pick();
  }
  void choose() {
    mode = std::uniform_int_distribution<int>(0, 9)(gen);
    mode = mode < 4 ? holding : mode < 6 ? chord : mode < 9 ? tapping : idle;
    held.clear();
    if (mode == holding || mode == tapping) held.push_back(pick_weighted());
    if (mode == chord) {
      const int n = std::uniform_int_distribution<int>(2, 5)(gen);
      for (int i = 0; i < n; i++) held.push_back(pick_weighted());
    }
    // ESCAPE asks a question every press; keep it from dominating.
    if (std::uniform_int_distribution<int>(0, 3)(gen) != 0)
      for (int& k : held)
        if (k == ALLEGRO_KEY_ESCAPE) k = ALLEGRO_KEY_SPACE;
    left = mode == tapping ? 2 * std::uniform_int_distribution<int>(1, 12)(gen)
                           : std::uniform_int_distribution<int>(1, 40)(gen);
    tap_down = false;
  }

  std::mt19937& gen;
  std::vector<int> keys;
  std::vector<int> held;
  int mode = idle;
  int left = 0;
  bool tap_down = false;
};

// The state after a frame: what must hold for the game to go on safely.
// Returns the first broken rule, empty when all hold.
std::string broken_invariant() {
  auto in = [](long v, long lo, long hi) { return v >= lo && v <= hi; };
  char what[160];
#define SOAK_CHECK(cond)                             \
  do {                                               \
    if (!(cond)) {                                   \
      std::snprintf(what, sizeof what, "%s", #cond); \
      return what;                                   \
    }                                                \
  } while (0)
  SOAK_CHECK(in(scene, 0, 9));
  SOAK_CHECK(in(pos, 0, 2));
  SOAK_CHECK(in(time_bonus, 0, 18000));
  SOAK_CHECK(in(scene8_frame, 0, 1800));
  SOAK_CHECK(in(aframe, 0, 3));
  SOAK_CHECK(in(frame, 1, 180));
  SOAK_CHECK(in(namepos, 0, 29));
  SOAK_CHECK(std::strlen(name) == static_cast<size_t>(namepos));
  SOAK_CHECK(skip || in(position, 1, 10));
  SOAK_CHECK(in(amounts[0], 0, bricks_pool) && in(amounts[1], 0, traps_pool));
  SOAK_CHECK(in(amounts[2], -1, slimes_pool - 1) && in(amounts[3], -1, bats_pool - 1));
  SOAK_CHECK(in(amounts[4], 0, bombs_pool) && in(amounts[5], -1, mages_pool - 1));

  // The hero: inside the carved window, its animation inside its sheet.
  SOAK_CHECK(player.x >= 0 && player.x <= 300 * 16 && player.y >= 0 && player.y <= 300 * 16);
  SOAK_CHECK(in(player.sprite_direction, 0, 3) && in(player.frame, 0, 3));
  SOAK_CHECK(in(player.damaged_frame, -1, 4));
  SOAK_CHECK(in(player.collected_keys, 0, keys_pool));
  SOAK_CHECK(camera.x >= 0 && camera.y >= 0);

  // The inventory's cursor on its grid, its move one of the five.
  SOAK_CHECK(in(inventory.posx, 0, 456) && in(inventory.posy, 48, 168));
  SOAK_CHECK(inventory.posx % 4 == 0 && inventory.posy % 4 == 0);
  SOAK_CHECK(in(inventory.move, 0, 4) && in(inventory.steps, 0, 6));

  SOAK_CHECK(in(brang.frame, 0, 3) && in(brang.timer, 0, 30));
  SOAK_CHECK(in(magic.frame, 0, 3) && in(magic.timer, 0, 50));

  // Every pool's animation inside its sheet.
  for (auto& b : bats) SOAK_CHECK(in(b.frame, 0, 5) && in(b.frame2, 0, 3));
  for (auto& s : slimes) SOAK_CHECK(in(s.frame, 0, 5) && in(s.frame2, 0, 3));
  for (auto& m : mages) SOAK_CHECK(in(m.frame, 0, 5) && in(m.frame2, 0, 3) && in(m.frame3, 0, 3));
  for (auto& e : eyes) SOAK_CHECK(in(e.frame, 0, 7) && in(e.direction, 0, 7));
  for (auto& b : bombs) SOAK_CHECK(in(b.frame, 0, 5));
  for (auto& b : bricks) SOAK_CHECK(in(b.frame, 0, 6));
  for (auto& t : traps) SOAK_CHECK(in(t.frame, 0, 1));
  for (auto& k : keys) SOAK_CHECK(k.x >= 0 && k.x <= 300 && k.y >= 0 && k.y <= 300);
  for (auto& f : fires) SOAK_CHECK(f.x >= -16 && f.x <= 480);
#undef SOAK_CHECK
  return {};
}

// One frame of the game, as the harness runs it, with the logic pass's scene
// blocks called here in main_loop.cpp's order so the hero's health can be
// looked at between the control step and the frame's tail (which ends the
// game on health below 1 and then restores it).
struct frame_result {
  bool controlled = false;  // getControl ran in this frame
  int health_after_control = 0;
};
frame_result soak_frame() {
  frame_result r;
  app.drawScene();
  if (scene == scene_hiscores) app.logic_hiscores();
  if (scene == scene_story) app.logic_story();
  if (scene == scene_final) app.logic_final();
  if (scene == scene_ending) app.logic_ending();
  if (scene == scene_ending2) app.logic_ending2();
  if (scene == scene_credits) app.logic_credits();
  if (scene == scene_title) app.logic_title();
  if (scene == scene_floor_passed) app.logic_floor_passed();
  if (scene == scene_game) {
    r.controlled = !paused;
    app.logic_game();
    r.health_after_control = player.health;
  }
  app.frame_tail();
  return r;
}

class soak : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.entered()) << dir.path(); }
  void TearDown() override { alarm(0); }
  // The saves the soak writes and deletes, in a folder of its own.
  const harness::temp_dir dir{"soak"};
};

void write_save(const save_values& v) {
  std::ofstream out("savedgame.sav", std::ios::binary | std::ios::trunc);
  out << save_text(v);
}

TEST_F(soak, random_keys_on_every_scene_and_floor_keep_the_game_sound) {
  struct sigaction sa {};
  sa.sa_handler = watchdog;
  ASSERT_EQ(sigaction(SIGALRM, &sa, nullptr), 0);

  std::mt19937 gen(soak_seed);
  random_keyboard keyboard(gen);
  const std::vector<save_values> saves = soak_saves();
  coverage cov;
  std::vector<int> before;
  bool had_key[ALLEGRO_KEY_MAX] = {};

  // The key set from now on; counts every key that goes down or comes up.
  auto hold = [&](const std::vector<int>& keys) {
    bool now[ALLEGRO_KEY_MAX] = {};
    for (int k : keys) now[k] = true;
    for (int k = 0; k < ALLEGRO_KEY_MAX; k++)
      if (now[k] != had_key[k]) {
        cov.key_events++;
        if (now[k]) cov.presses[k]++;
        had_key[k] = now[k];
      }
    harness::hold(keys);
  };

  std::string failure;
  auto one_frame = [&](const char* episode) {
    frame_number = static_cast<sig_atomic_t>(cov.frames);
    alarm(frame_limit_s);
    const auto t0 = std::chrono::steady_clock::now();
    const frame_result r = soak_frame();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    alarm(0);
    if (s > cov.slowest_frame_s) cov.slowest_frame_s = s;
    cov.frames++;
    cov.scenes |= 1u << scene;
    if (scene == scene_game && _floor >= 1 && _floor <= 10) cov.floors |= 1u << _floor;
    // The control step leaves no health below 0, but the Blood Sword's swing,
    // taken after that step, may leave -1 for the frame's tail to end.
    if (r.controlled &&
        !(r.health_after_control >= 0 || (r.health_after_control == -1 && inventory.wpn_id == 6)))
      failure = "health " + std::to_string(r.health_after_control) + " after the control step";
    // After the tail a knocked-out hero is back at full health.
    else if (player.health < 1 && player.maxhealth >= 1)
      failure = "health " + std::to_string(player.health) + " after the frame's tail";
    else
      failure = broken_invariant();
    if (!failure.empty())
      failure = std::string(episode) + ", frame " + std::to_string(cov.frames) + ", scene " +
                std::to_string(scene) + ", floor " + std::to_string(_floor) + ": " + failure;
    return failure.empty();
  };

  // Random frames until the quit flag is set or the stretch ends.
  auto play = [&](const char* episode, long n) {
    for (long i = 0; i < n && cov.frames < soak_frames && !esc; i++) {
      hold(keyboard.next());
      if (!one_frame(episode)) return false;
    }
    return true;
  };
  auto press = [&](const char* episode, int key) {
    hold({key});
    if (!one_frame(episode)) return false;
    hold({});
    return one_frame(episode);
  };

  // A fresh program: start values and floor 1 from a clock of its own.
  auto fresh = [&] {
    harness::clock_now = 1000000 + static_cast<std::time_t>(gen() % 100000);
    harness::start_game();
    std::fill(std::begin(had_key), std::end(had_key), false);
    cov.episodes++;
  };
  // From the title menu, LOAD GAME with the keyboard.
  auto load = [&](const save_values& v) {
    fresh();
    write_save(v);
    scene = scene_title;
    if (!press(v.what, ALLEGRO_KEY_DOWN) || !press(v.what, ALLEGRO_KEY_ENTER)) return false;
    cov.loads++;
    // A save without health is over in the frame it is loaded.
    if (scene == scene_game || (v.hp < 1 && scene == scene_hiscores)) return true;
    failure = std::string(v.what) + ": LOAD GAME did not load";
    return false;
  };

  const char* direct_names[] = {"final-floor scene", "ending",       "ending text", "credits",
                                "high scores",       "floor passed", "story"};
  size_t next_save = 0;
  int round = 0;
  bool ok = true;
  while (ok && cov.frames < soak_frames) {
    const int kind = round++ % 10;
    if (kind <= 4) {
      // A floor from a save game, played by random keys.
      const save_values& v = saves[next_save++ % saves.size()];
      ok = load(v) && play(v.what, episode_frames);
    } else if (kind == 5) {
      // The floor reached by the teleporter: the next floor is carved for the
      // save's floor, then the floor-passed screen leads on to it.
      const save_values& v = saves[next_save++ % saves.size()];
      ok = load(v);
      if (ok) {
        app.gen__floor();
        ok = play("after a teleport", episode_frames);
      }
    } else if (kind == 6) {
      // From the splash, as the program starts.
      fresh();
      ok = play("from the splash", episode_frames);
    } else {
      // A scene that random keys do not reach in a bounded run, set directly
      // with the values its own entrance gives.
      fresh();
      const int which = static_cast<int>(gen() % 7);
      const char* episode = direct_names[which];
      player.score = gen() % 3 ? static_cast<unsigned>(gen() % 200000) : 0;
      switch (which) {
        case 0:
          scene = scene_final;
          _floor = 10;
          break;
        case 1:
          scene = scene_ending;
          y2 = -370.0f;
          _floor = 10;
          break;
        case 2:
          scene = scene_ending2;
          y2 = 270.0f;
          break;
        case 3:
          scene = scene_credits;
          y2 = 270.0f;
          break;
        case 4:
          scene = scene_hiscores;
          break;
        case 5:
          app.gen__floor();
          _floor = 1 + static_cast<int>(gen() % 9);
          break;
        case 6:
          scene = scene_story;
          y2 = 270.0f;
          break;
      }
      ok = play(episode, episode_frames);
    }
    if (!failure.empty()) ok = false;
  }

  std::printf("soak: %ld frames, %ld key events, %d episodes, %d saves loaded (seed %u)\n",
              cov.frames, cov.key_events, cov.episodes, cov.loads, soak_seed);
  std::printf("soak: scenes seen 0x%03x, floors played 0x%03x, slowest frame %.3f s\n", cov.scenes,
              cov.floors >> 1, cov.slowest_frame_s);
  std::printf("soak: presses:");
  for (int k : game_keys()) std::printf(" %s=%ld", al_keycode_to_name(k), cov.presses[k]);
  std::printf("\n");

  ASSERT_TRUE(failure.empty()) << failure;
  EXPECT_EQ(cov.frames, soak_frames);
  EXPECT_EQ(cov.scenes, 0x3ffu) << "every scene 0..9 was shown";
  EXPECT_EQ(cov.floors, 0x7feu) << "every floor 1..10 was played";
  for (int k : game_keys()) EXPECT_GT(cov.presses[k], 0) << al_keycode_to_name(k);
}

}  // namespace
