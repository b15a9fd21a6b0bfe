// The fire rain: its start rows, fall and wrap, its hit, and the drift of
// LEFT and RIGHT.
#include <allegro5/allegro.h>

#include "monster_fixture.h"
#include "objects/obj_firestorm.h"

TEST_F(monsters, flames_start_two_to_a_row_above_and_on_the_screen) {
  harness::start_game();
  // Rows are 54 px apart: flames 0 and 1 start at -216, flames 8 and 9 at 0, and flames 14 and 15
  // at 162.
  for (int n = 1; n <= 8; n++) {
    for (int k : {2 * n - 2, 2 * n - 1}) {
      EXPECT_EQ(fires[k].y, 54 * n - 270) << "flame " << k;
      EXPECT_GE(fires[k].x, 0);
      EXPECT_LE(fires[k].x, 463);
    }
  }
}

TEST_F(monsters, flame_falls_and_wraps_one_screen_up_at_a_new_column) {
  obj_firestorm& f = fires[0];
  f = obj_firestorm{};
  f.init(100, 246);
  player.x = 1000;  // away from the rain
  f.events();
  EXPECT_EQ(f.y, 247.5f);
  EXPECT_EQ(f.x, 100);
  bool moved_column = false;
  // One random draw may land on column 100 again, so up to five are tried, each from the same
  // start.
  for (int attempt = 0; attempt < 5 && !moved_column; attempt++) {
    f.init(100, 247.5f);
    f.events();
    // 247.5 - 270: the frame that wraps does not add the usual fall of 1.5.
    EXPECT_EQ(f.y, -22.5f);
    EXPECT_GE(f.x, 0);
    EXPECT_LE(f.x, 463);
    moved_column = f.x != 100;
  }
  EXPECT_TRUE(moved_column) << "a new random column";
}

// The loss is 20 less the defence but at least 1, so 19, 20 and 30 all cost 1. With the latch set
// nothing is lost, yet the flame still jumps: 90 falls to 91.5, then goes up 270 to -178.5.
TEST_F(monsters, flame_that_touches_hurts_within_the_latch_and_always_jumps_up) {
  struct touch_case {
    bool latch;
    int defence, loss;
  } cases[] = {{false, 0, 20}, {false, 19, 1}, {false, 20, 1}, {false, 30, 1}, {true, 0, 0}};
  camera.x = 1000, camera.y = 500;  // the flames ignore the camera; the player's box does not
  for (const touch_case& c : cases) {
    player.x = camera.x + 200, player.y = camera.y + 100;
    player.health = 100, player.damage_taken = c.latch, player.endurance = c.defence;
    obj_firestorm& f = fires[0];
    f.init(205, 90);
    f.events();
    EXPECT_EQ(player.health, 100 - c.loss) << "defence " << c.defence << " latch " << c.latch;
    EXPECT_EQ(f.y, 91.5f - 270);
  }
  // Just clear of the box: strict edges.
  player.x = camera.x + 200, player.y = camera.y + 100, player.damage_taken = false;
  // The latch has to be off by now: the last case left it on, and it would keep the health at 100
  // even on a hit.
  fires[0].init(216, 90);
  fires[0].events();
  EXPECT_EQ(player.health, 100);
  fires[0].init(200, 100 - 24 - 1.5f);  // its bottom reaches the player's top
  fires[0].events();
  EXPECT_EQ(player.health, 100);
}

// Columns run from 0 to 464 inclusive: a step right from 464 gives 0, and a step left from 0 gives
// 464. LEFT moves the flames right and RIGHT moves them left, so both together cancel out.
TEST_F(monsters, arrows_drift_the_rain_and_it_wraps_at_the_edges) {
  struct drift_case {
    std::initializer_list<int> keys;
    float from, to;
  } cases[] = {
      {{ALLEGRO_KEY_LEFT}, 100, 101},
      {{ALLEGRO_KEY_RIGHT}, 100, 99},
      {{ALLEGRO_KEY_LEFT, ALLEGRO_KEY_RIGHT}, 100, 100},
      {{ALLEGRO_KEY_UP}, 100, 100},
      {{ALLEGRO_KEY_DOWN}, 100, 100},
      {{ALLEGRO_KEY_LEFT}, 463, 464},
      {{ALLEGRO_KEY_LEFT}, 464, 0},
      {{ALLEGRO_KEY_RIGHT}, 0, 464},
      {{ALLEGRO_KEY_RIGHT}, 1, 0},
  };
  player.x = 2000;
  for (const drift_case& c : cases) {
    // Written straight into the snapshot, because `events` is called here without a frame that
    // would read the keyboard.
    harness::set_keys(c.keys);
    fires[0].init(c.from, 0);
    fires[0].events();
    EXPECT_EQ(fires[0].x, c.to) << "from " << c.from;
  }
}

TEST_F(monsters, flame_animation_steps_every_third_frame) {
  obj_firestorm& f = fires[0];
  // A new object starts the animation counter afresh, which the exact sequence below depends on.
  f = obj_firestorm{};
  // High enough that 13 falls of 1.5 px end at -180.5, far from the wrap.
  f.init(0, -200);
  player.x = 2000;
  std::vector<int> frames;
  for (int n = 0; n < 13; n++) f.events(), frames.push_back(f.frame);
  EXPECT_EQ(frames, (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 0, 0}));
}
