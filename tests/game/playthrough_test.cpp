// The whole game, headless, on the real frame loop: from the splash through
// ten floors to the high-score screen, played by the keyboard alone.
// KELDRUM_BOT_TRACE=1 prints the scene changes and the bot's progress and
// saves a screenshot to /tmp every 5000 frames of a floor.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bot.h"
#include "harness/harness.h"
#include "objects/item_key.h"
#include "objects/obj_enemy_eye.h"
#include "objects/obj_teleport.h"
#include "player/obj_player.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"

namespace {

std::string read_file(const char* f) {
  std::ifstream in(f, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct run_log {
  std::vector<int> scenes;  // each scene as it is entered
  std::vector<int> floors_passed;
  std::vector<std::string> saves;  // the save game after each floor-passed choice
  std::vector<unsigned> scores;    // the score at each floor-passed screen
  long frames = 0;
};

class playthrough {
 public:
  explicit playthrough(std::time_t seed) { harness::clock_now = seed; }

  // One frame with these keys held from its start (they are read by the
  // previous frame's tail, so they are set there first).
  void frame(const std::vector<int>& keys) {
    // As if the keys were already down at the end of the previous frame:
    // this frame's snapshot, and what its own tail reads for the next.
    harness::hold(keys);
    harness::set_keys(keys);
    tick();
  }
  void tick() {
    // Keep the hero alive and quick to kill: health and strength only.
    player.health = 100;
    if (player.strength < 100000) player.strength = 100000;
    harness::frame();
    // The clock runs at the frame rate, so each floor gets its own second.
    if (++log.frames % 60 == 0) harness::clock_now++;
    if (log.scenes.empty() || log.scenes.back() != scene) {
      log.scenes.push_back(scene);
      if (std::getenv("KELDRUM_BOT_TRACE"))
        std::printf("frame %ld: scene %d floor %d lets_wait %d paused %d level_up %d\n", log.frames,
                    int(scene), _floor, int(lets_wait), int(paused), int(level_up));
    }
  }
  // Taps ENTER: one frame down, one frame up.
  void tap(int key) {
    frame({key});
    frame({});
  }

  bool play_floor() {
    bot::reset();
    std::vector<int> keys;
    long budget = 60000;
    const int f = _floor;
    while (scene == scene_game && _floor == f && budget-- > 0) {
      if (paused) {  // a level-up: take the bonus under the cursor
        tap(ALLEGRO_KEY_ENTER);
        continue;
      }
      bot::tile goal{-1, -1};
      if (_floor < 10) {
        for (int i = 0; i < keys_pool; i++)
          if (!::keys[i].destroyed) {
            goal = nearest_key();
            break;
          }
        if (goal.x < 0)
          goal = {static_cast<int>(teleport.x) / 16, static_cast<int>(teleport.y) / 16};
      } else {
        goal = nearest_eye();
        if (goal.x < 0) return true;
      }
      bot::step_towards(goal, keys);
      frame(keys);
      if (std::getenv("KELDRUM_BOT_TRACE") && budget % 5000 == 0) {
        std::printf("floor %d budget %ld hero %.0f,%.0f goal %d,%d keys %d attack %d\n", _floor,
                    budget, player.x, player.y, goal.x, goal.y, int(player.collected_keys),
                    int(player.attack));
        harness::save_screen(("/tmp/bot_" + std::to_string(budget) + ".png").c_str());
      }
      if (_floor == 10 && eyes_destroyed == 0 && scene != scene_game) return true;
    }
    return scene != scene_game || _floor != f;
  }

  bot::tile nearest_key() {
    bot::tile here = bot::player_tile(), best{-1, -1};
    int bd = 1 << 30;
    for (auto& k : ::keys) {
      if (k.destroyed) continue;
      int d = std::abs(int(k.x) - here.x) + std::abs(int(k.y) - here.y);
      if (d < bd) {
        bd = d;
        best = {int(k.x), int(k.y)};
      }
    }
    return best;
  }

  bot::tile nearest_eye() {
    bot::tile here = bot::player_tile(), best{-1, -1};
    int bd = 1 << 30;
    for (auto& e : eyes) {
      if (e.destroyed) continue;
      // Stand beside the eye's body, on its left column one tile out.
      bot::tile t{int(e.x + 24) / 16, int(e.y + 24) / 16};
      int d = std::abs(t.x - here.x) + std::abs(t.y - here.y);
      if (d < bd) {
        bd = d;
        best = t;
      }
    }
    return best;
  }

  run_log log;
};

class Playthrough : public ::testing::TestWithParam<std::time_t> {};

TEST_P(Playthrough, FromTheSplashThroughTenFloorsToTheHighScores) {
  // The saves and the high-score table land in a folder of the test's own,
  // left and removed however the test ends.
  const harness::temp_dir dir("play");
  ASSERT_TRUE(dir.entered()) << dir.path();

  playthrough p(GetParam());
  harness::start_game();
  auto t0 = std::chrono::steady_clock::now();

  while (scene == scene_splash) p.frame({});
  ASSERT_EQ(scene, scene_title);
  p.tap(ALLEGRO_KEY_ENTER);  // NEW GAME
  ASSERT_EQ(scene, scene_story);
  p.tap(ALLEGRO_KEY_ENTER);  // skip the story
  ASSERT_EQ(scene, scene_game);

  unsigned last_score = 0;
  for (int f = 1; f <= 9; f++) {
    ASSERT_EQ(_floor, f);
    ASSERT_TRUE(p.play_floor()) << "floor " << f << " not finished, hero at " << player.x << ","
                                << player.y << " keys " << int(player.collected_keys);
    ASSERT_EQ(scene, scene_floor_passed) << "floor " << f;
    p.frame({});  // the result lines
    EXPECT_EQ(_floor, f + 1);
    EXPECT_GT(player.score, last_score);
    last_score = player.score;
    p.log.floors_passed.push_back(f);
    p.log.scores.push_back(player.score);
    // The arrow held while walking onto the teleporter may have moved the
    // menu's cursor in the same frame: bring it back to the first choice.
    if (pos != 0) p.tap(ALLEGRO_KEY_UP);
    ASSERT_EQ(pos, 0);
    p.tap(ALLEGRO_KEY_ENTER);  // "Next floor, please!"
    ASSERT_FALSE(esc);
    std::string save = read_file("savedgame.sav");
    EXPECT_NE(save.find("set_floor(_floor)"), std::string::npos);
    EXPECT_NE(save.find("_floor = " + std::to_string(f + 1)), std::string::npos) << save;
    p.log.saves.push_back(save);
  }
  ASSERT_EQ(scene, scene_final);
  p.tap(ALLEGRO_KEY_ENTER);  // skip the final-floor scene
  ASSERT_EQ(scene, scene_game);
  ASSERT_EQ(_floor, 10);
  ASSERT_TRUE(p.play_floor()) << "the guardian eyes were not all destroyed";
  for (int i = 0; i < 20 && scene != scene_ending; i++) p.frame({});
  ASSERT_EQ(scene, scene_ending);
  EXPECT_GT(player.score, last_score);
  for (int i = 0; i < 20000 && scene != scene_hiscores; i++) p.tap(ALLEGRO_KEY_ENTER);
  ASSERT_EQ(scene, scene_hiscores);
  p.frame({});  // the first frame's insertion
  EXPECT_FALSE(skip);
  for (int k : {ALLEGRO_KEY_B, ALLEGRO_KEY_O, ALLEGRO_KEY_T}) p.tap(k);
  p.frame({ALLEGRO_KEY_ENTER});
  EXPECT_TRUE(dead);
  EXPECT_TRUE(esc);
  std::string table = read_file("hiscores.lua");
  EXPECT_NE(table.find("\"BOT\""), std::string::npos) << table;
  EXPECT_NE(table.find(std::to_string(static_cast<int>(player.score))), std::string::npos);

  const std::vector<int> expected_start = {scene_splash, scene_title,        scene_story,
                                           scene_game,   scene_floor_passed, scene_game};
  ASSERT_GE(p.log.scenes.size(), expected_start.size());
  for (size_t i = 0; i < expected_start.size(); i++) EXPECT_EQ(p.log.scenes[i], expected_start[i]);
  const std::vector<int> expected_end = {scene_final,   scene_game,    scene_ending,
                                         scene_ending2, scene_credits, scene_hiscores};
  ASSERT_GE(p.log.scenes.size(), expected_end.size());
  for (size_t i = 0; i < expected_end.size(); i++)
    EXPECT_EQ(p.log.scenes[p.log.scenes.size() - expected_end.size() + i], expected_end[i]);

  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf("seed %ld: %ld frames, final score %u, %.1f s\n", long(GetParam()), p.log.frames,
              player.score, secs);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Playthrough, ::testing::Values(1767000000, 1767012345, 1767024690));

}  // namespace

namespace {

// The last floor alone, straight from a fresh start: the bot finds and
// destroys the eight guardian eyes with the sword, and the ending begins.
TEST(LastFloor, TheEightEyesFallToTheSwordAndTheEndingBegins) {
  playthrough p(1767005555);
  harness::start_game();
  _floor = 10;
  scene = scene_game;
  ASSERT_TRUE(p.play_floor());
  for (int i = 0; i < 5 && scene != scene_ending; i++) p.frame({});
  EXPECT_EQ(scene, scene_ending);
  for (auto& e : eyes) EXPECT_TRUE(e.destroyed);
}

}  // namespace
