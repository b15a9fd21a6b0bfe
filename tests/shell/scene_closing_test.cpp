// The floor-passed screen, the final-floor scene, the ending picture, the
// ending text and the credits: their frame counts, hand-overs and skips.
#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/harness.h"
#include "platform/platform.h"
#include "scene_test_util.h"
#include "shell/assets.h"
#include "shell/music.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"

namespace {

using scene_test::tap;

// Copies of what each flip presented, for the screens that present their own
// steps.
std::vector<ALLEGRO_BITMAP*> presented;

struct record_flips {
  platform_hooks saved = platform;
  record_flips() {
    platform.flip = [] {
      harness::seen.flips++;
      presented.push_back(al_clone_bitmap(harness::screen));
    };
  }
  ~record_flips() {
    platform = saved;
    for (ALLEGRO_BITMAP* b : presented) al_destroy_bitmap(b);
    presented.clear();
  }
};

void at_floor_passed(int passed, int bonus_frames) {
  scene_test::fresh();
  scene = scene_floor_passed;
  _floor = passed;
  time_bonus = bonus_frames;
  pos = 0;  // the floor change leaves the cursor on the first choice
}

// The result lines as the player must see them, drawn apart for comparison.
ALLEGRO_BITMAP* result_lines(const char* floor_text, const char* bonus_text) {
  ALLEGRO_BITMAP* b = al_create_bitmap(480, 270);
  al_set_target_bitmap(b);
  al_clear_to_color(al_map_rgb(0, 0, 0));
  const ALLEGRO_COLOR white = al_map_rgb(255, 255, 255);
  al_draw_text(font2, white, 238, 96, ALLEGRO_ALIGN_CENTRE, "You passed the floor");
  al_draw_text(font2, white, 318, 96, ALLEGRO_ALIGN_CENTRE, floor_text);
  if (bonus_text) {
    al_draw_text(font2, white, 212, 132, ALLEGRO_ALIGN_CENTRE, "Time bonus: ");
    al_draw_text(font2, white, 260, 132, ALLEGRO_ALIGN_LEFT, bonus_text);
  }
  al_set_target_bitmap(harness::screen);
  return b;
}

// A hairline lands on its row or the one above, depending on the target.
bool white_line_at(int x, int y) {
  for (int dy = -1; dy <= 1; dy++) {
    harness::rgb p = harness::pixel(x, y + dy);
    if (p.r == 255 && p.g == 255 && p.b == 255) return true;
  }
  return false;
}
bool white_column_at(int x, int y) {
  for (int dx = -1; dx <= 1; dx++) {
    harness::rgb p = harness::pixel(x + dx, y);
    if (p.r == 255 && p.g == 255 && p.b == 255) return true;
  }
  return false;
}
bool choice_framed(int choice) {
  const int top = choice == 0 ? 158 : 190, bottom = choice == 0 ? 180 : 212;
  return white_line_at(200, top) && white_line_at(300, bottom) && white_column_at(128, top + 11) &&
         white_column_at(368, top + 11);
}

TEST(FloorPassed, FirstFrameHoldsEachResultLineASecondWithTheFloorJustPassed) {
  record_flips rec;
  at_floor_passed(3, 1000);
  music_play(keldrum_theme4, 0.9f, 1.0f);
  harness::frame();
  ASSERT_EQ(presented.size(), 3u);  // two result steps and the frame's own flip
  ALLEGRO_BITMAP* first = result_lines("3", nullptr);
  ALLEGRO_BITMAP* both = result_lines("3", "17000");
  EXPECT_TRUE(scene_test::same_picture(presented[0], first));
  EXPECT_TRUE(scene_test::same_picture(presented[1], both));
  al_destroy_bitmap(first);
  al_destroy_bitmap(both);
  EXPECT_NEAR(harness::seen.rested, 2.0 + 1 / 60.0, 1e-9);
  EXPECT_EQ(_floor, 4);
  EXPECT_FALSE(lets_wait);
  EXPECT_EQ(music_track, nullptr);  // no music on this screen

  harness::frame();  // later frames show only the menu
  EXPECT_EQ(presented.size(), 4u);
  EXPECT_EQ(_floor, 4);
}

TEST(FloorPassed, BonusIsZeroOnceTheCountStopped) {
  record_flips rec;
  at_floor_passed(5, 18000);
  harness::frame();
  ALLEGRO_BITMAP* both = result_lines("5", "0");
  EXPECT_TRUE(scene_test::same_picture(presented[1], both));
  al_destroy_bitmap(both);
}

TEST(FloorPassed, FrameFollowsTheCursorWhichStopsAtBothEnds) {
  at_floor_passed(2, 0);
  harness::frame();
  EXPECT_TRUE(choice_framed(0));
  EXPECT_FALSE(choice_framed(1));
  tap({ALLEGRO_KEY_UP});  // already at the top
  EXPECT_EQ(pos, 0);
  tap({ALLEGRO_KEY_DOWN});
  EXPECT_EQ(pos, 1);
  harness::frame();
  EXPECT_TRUE(choice_framed(1));
  EXPECT_FALSE(choice_framed(0));
  tap({ALLEGRO_KEY_DOWN});  // already at the bottom
  EXPECT_EQ(pos, 1);
  EXPECT_TRUE(harness::seen.sounds.empty());  // this menu moves silently
}

TEST(FloorPassed, NextFloorGoesOnToTheGameOrAfterFloor9ToTheFinalScene) {
  struct row {
    int passed;
    char next_scene;
  };
  for (row r : {row{1, scene_game}, row{8, scene_game}, row{9, scene_final}}) {
    harness::in_temp_dir("scene", [&] {
      at_floor_passed(r.passed, 0);
      paused = true;
      harness::frame();
      tap({ALLEGRO_KEY_ENTER});
      EXPECT_EQ(_floor, r.passed + 1);
      EXPECT_EQ(scene, r.next_scene) << "after floor " << r.passed;
      EXPECT_TRUE(lets_wait);
      EXPECT_FALSE(paused);
      EXPECT_FALSE(esc);
    });
  }
}

TEST(FloorPassed, AfterFloor9TheFinalSceneFollowsWithItsMusic) {
  harness::in_temp_dir("scene", [] {
    at_floor_passed(9, 0);
    harness::frame();
    tap({ALLEGRO_KEY_ENTER});
    harness::frame();
    EXPECT_EQ(scene, scene_final);
    EXPECT_EQ(scene8_frame, 1);
    EXPECT_EQ(music_track, keldrum_music);
  });
}

TEST(FloorPassed, SaveAndQuitEndsTheRunWithoutARelaunch) {
  harness::in_temp_dir("scene", [] {
    at_floor_passed(4, 0);
    harness::frame();
    tap({ALLEGRO_KEY_DOWN});
    tap({ALLEGRO_KEY_ENTER});
    EXPECT_TRUE(esc);
    EXPECT_FALSE(dead);
    EXPECT_EQ(scene, scene_floor_passed);
    EXPECT_TRUE(harness::seen.boxes.empty());
  });
}

TEST(FinalScene, CaptionsChangeEveryTwoHundredFramesAndTheLastStays) {
  scene_test::fresh();
  scene = scene_final;
  struct row {
    int frame;
    const char* caption;
  };
  const row rows[] = {
      {1, "So, you really have come this far..."},
      {199, "So, you really have come this far..."},
      {200, "If you want me..."},
      {400, "...you must first defeat..."},
      {600, "...the Eight Guardians!"},
      {799, "...the Eight Guardians!"},
      {800, "Goodluck, traveller..."},
      {1000, "... you really need it!"},
      {1799, "... you really need it!"},
  };
  int done = 0;
  for (const row& r : rows) {
    harness::frames(r.frame - done);
    done = r.frame;
    EXPECT_EQ(scene8_frame, r.frame);
    ASSERT_NE(s8_text, nullptr);
    EXPECT_EQ(std::string(s8_text), r.caption) << "frame " << r.frame;
  }
  EXPECT_EQ(scene, scene_final);
  EXPECT_EQ(music_track, keldrum_music);
}

TEST(FinalScene, EndsOnceTheCounterStandsAt1800) {
  harness::start_game();  // floor 10 needs its eyes placed, with their hit points
  scene = scene_final;
  harness::frames(1800);
  EXPECT_EQ(scene, scene_final);
  EXPECT_EQ(scene8_frame, 1800);
  _floor = 10;
  player.health = 1000;  // the fire rain may strike in that first frame
  harness::frame();
  EXPECT_EQ(scene, scene_game);
  EXPECT_EQ(music_track, keldrum_theme3);  // floor 10 begins with its own music
}

TEST(FinalScene, AmuletBobsOneStepEveryNineFrames) {
  scene_test::fresh();
  scene = scene_final;
  const int expected_step[] = {0, 1, 2, 3, 0};  // after 0, 9, 18, 27, 36 frames
  for (int k = 0; k < 5; k++) {
    if (k) harness::frames(9);
    EXPECT_EQ(aframe, expected_step[k]) << "after " << 9 * k << " frames";
  }
  harness::frames(8);
  EXPECT_EQ(aframe, 0);
}

TEST(FinalScene, EnterStartsFloor10AtOnceAndKeepsTheCounter) {
  scene_test::fresh();
  scene = scene_final;
  _floor = 10;
  harness::frames(300);
  paused = true;
  tap({ALLEGRO_KEY_ENTER});
  EXPECT_EQ(scene, scene_game);
  EXPECT_FALSE(paused);
  EXPECT_EQ(scene8_frame, 301);
  EXPECT_EQ(music_track, keldrum_theme3);  // the game's logic, in the same pass
}

// The closing scenes as the final-floor trigger leaves them.
void at_ending() {
  scene_test::fresh();
  scene = scene_ending;
  y2 = -370.0f;
  music_play(keldrum_music, 1.0f, 1.25f);
}

TEST(Ending, PictureStopsAtOneStaysASecondAndHandsOverInTheSamePass) {
  at_ending();
  harness::frames(742);
  EXPECT_EQ(y2, 1.0f);
  EXPECT_EQ(scene, scene_ending);
  const double before = harness::seen.rested;
  harness::frame();
  EXPECT_NEAR(harness::seen.rested - before, 1.0 + 1 / 60.0, 1e-9);
  EXPECT_EQ(scene, scene_ending2);
  EXPECT_EQ(y2, static_cast<float>(270.0 - 0.2));  // the ending text drew its first step
  EXPECT_EQ(music_track, keldrum_music);           // the closing scenes request nothing
}

TEST(Ending, EndingTextAndCreditsRunTheirScrollsToTheHighScores) {
  at_ending();
  scene = scene_ending2;
  y2 = 270.0f;
  const int text_frames = scene_test::frames_until([] { return scene != scene_ending2; }, 5000);
  EXPECT_EQ(text_frames, 2792);  // 2791 steps, then the hand-over
  EXPECT_EQ(scene, scene_credits);
  EXPECT_EQ(y2, 270.0f);  // the credits' block came earlier: they start next frame
  const int credit_frames = scene_test::frames_until([] { return scene != scene_credits; }, 5000);
  EXPECT_EQ(credit_frames, 3151);  // 3150 steps, then the high scores in the same pass
  EXPECT_EQ(scene, scene_hiscores);
  EXPECT_EQ(music_track, keldrum_music);
  EXPECT_EQ(music_speed, 1.25f);
}

TEST(Ending, HeldEnterSkipsOneScreenOnly) {
  at_ending();
  paused = true;
  harness::hold({ALLEGRO_KEY_ENTER});
  tap({ALLEGRO_KEY_ENTER});  // pressed, and held from now on
  EXPECT_EQ(scene, scene_ending2);
  EXPECT_EQ(y2, 270.0f);
  EXPECT_FALSE(paused);
  harness::frames(100);  // still held: the ending text runs on
  EXPECT_EQ(scene, scene_ending2);

  harness::hold({});
  tap({});  // released
  harness::hold({ALLEGRO_KEY_ENTER});
  tap({ALLEGRO_KEY_ENTER});  // a new press skips the text, not the credits too
  EXPECT_EQ(scene, scene_credits);
  EXPECT_EQ(y2, 270.0f);
  harness::frames(50);
  EXPECT_EQ(scene, scene_credits);

  harness::hold({});
  tap({});
  tap({ALLEGRO_KEY_ENTER});
  EXPECT_EQ(scene, scene_hiscores);
}

}  // namespace
