// The tail of every frame: the close button and ESCAPE, the death check and
// the last floor's end.
#include <allegro5/allegro.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "harness/harness.h"
#include "player/obj_player.h"
#include "shell/assets.h"
#include "shell/music.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"

namespace {

// Every test prepares the globals, calls app.frame_tail() once for each frame and reads what the
// harness recorded. Window events, held keys and box answers are fed in beforehand; boxes shown,
// screen flips and time slept come out. Since scene, player and the eye counter are shared,
// harness::reset() has to run before a test sets its own values.
constexpr int close_event = ALLEGRO_EVENT_DISPLAY_CLOSE;

// Only boxes with this exact text count, so a game over box does not disturb the total.
int quit_questions() {
  int n = 0;
  for (const auto& t : harness::seen.boxes) n += t == "Are you sure?";
  return n;
}

TEST(QuitQuestion, CloseAndFreshEscapeInOneFrameAskTwiceAndOneYesQuits) {
  harness::reset();
  harness::window_events = {close_event};
  harness::hold({ALLEGRO_KEY_ESCAPE});
  harness::box_answers = {1, 0};  // Yes to the close button, No to ESCAPE
  app.frame_tail();
  EXPECT_EQ(quit_questions(), 2);
  // The answers are used in order, and the later No must not take back the earlier Yes.
  EXPECT_TRUE(esc);
}

TEST(QuitQuestion, HeldEscapeAsksOnceUntilReleased) {
  harness::reset();
  harness::hold({ALLEGRO_KEY_ESCAPE});
  for (int i = 0; i < 5; i++) app.frame_tail();
  EXPECT_EQ(quit_questions(), 1);
  EXPECT_FALSE(esc);  // unanswered boxes count as No
  harness::hold({});
  // This frame without the key is what lets the next press ask again.
  app.frame_tail();
  harness::hold({ALLEGRO_KEY_ESCAPE});
  app.frame_tail();
  EXPECT_EQ(quit_questions(), 2);
}

TEST(QuitQuestion, EachCloseEventAsksWithoutLatch) {
  harness::reset();
  harness::window_events = {close_event, ALLEGRO_EVENT_DISPLAY_EXPOSE, close_event};
  // One event is taken per frame, so three frames empty the queue; the expose event uses up a
  // frame but asks nothing.
  for (int i = 0; i < 3; i++) app.frame_tail();
  EXPECT_EQ(quit_questions(), 2);
}

TEST(FrameTail, SleepsOneSixtiethAndTakesAtMostOneEventAFrame) {
  harness::reset();
  harness::window_events = {close_event, close_event};
  app.frame_tail();
  EXPECT_DOUBLE_EQ(harness::seen.rested, 1.0 / 60.0);
  EXPECT_EQ(harness::window_events.size(), 1u);
}

TEST(DeathCheck, DeletesTheSaveShowsTheBoxRestoresHealthAndShowsHighScores) {
  // The save is named by a relative path, so the test works in a temporary directory, where the
  // deletion cannot reach a real save.
  harness::in_temp_dir("tail", [] {
    harness::reset();
    std::FILE* f = std::fopen("savedgame.sav", "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    scene = scene_game;
    player.health = 0;
    player.maxhealth = 14;
    music_play(keldrum_theme4, 0.9f, 1.0f);
    app.frame_tail();
    EXPECT_NE(access("savedgame.sav", F_OK), 0);
    ASSERT_EQ(harness::seen.boxes.size(), 1u);
    EXPECT_EQ(harness::seen.boxes[0], "Game Over!");
    EXPECT_EQ(player.health, 14);
    EXPECT_EQ(scene, scene_hiscores);
    EXPECT_EQ(music_track, keldrum_theme4);  // the floor's track plays on
  });
}

TEST(DeathCheck, HealthOneIsAlive) {
  harness::reset();
  player.health = 1;
  scene = scene_game;
  app.frame_tail();
  EXPECT_TRUE(harness::seen.boxes.empty());
  EXPECT_EQ(scene, scene_game);
}

TEST(FinalFloorTrigger, FiresOnceWithItsFadeAndTheFastEndingMusic) {
  harness::reset();
  // Health above zero keeps the death check out of this frame.
  player.health = 10;
  _floor = 10;
  eyes_destroyed = 8;
  scene = scene_game;
  music_play(keldrum_theme3, 0.9f, 1.0f);
  app.frame_tail();
  EXPECT_EQ(scene, scene_ending);
  EXPECT_FLOAT_EQ(y2, -370.0f);
  EXPECT_EQ(eyes_destroyed, 0);
  EXPECT_EQ(harness::seen.flips, 11);
  // The fade adds 1.1 seconds over its 11 flips, on top of the frame's usual sleep.
  EXPECT_NEAR(harness::seen.rested, 1.0 / 60.0 + 1.1, 1e-9);
  EXPECT_EQ(music_track, keldrum_music);
  EXPECT_FLOAT_EQ(music_speed, 1.25f);

  // A marker value: a second firing would set y2 to -370 again.
  y2 = 100.0f;
  app.frame_tail();  // the counter is back at 0: nothing more happens
  EXPECT_FLOAT_EQ(y2, 100.0f);
  EXPECT_EQ(harness::seen.flips, 11);
}

TEST(FinalFloorTrigger, SevenEyesOrAnotherFloorDoNothing) {
  // Each pair misses just one of the two conditions, first the eyes and then the floor.
  for (auto [f, eyes] : {std::pair{10, 7}, std::pair{9, 8}}) {
    harness::reset();
    player.health = 10;
    _floor = f;
    eyes_destroyed = eyes;
    scene = scene_game;
    app.frame_tail();
    EXPECT_EQ(scene, scene_game);
    EXPECT_EQ(eyes_destroyed, eyes);
  }
}

TEST(FinalFloorTrigger, DeathInTheSameFrameStillLeadsToTheEnding) {
  harness::in_temp_dir("tail", [] {
    harness::reset();
    player.health = 0;
    player.maxhealth = 10;
    _floor = 10;
    eyes_destroyed = 8;
    scene = scene_game;
    app.frame_tail();
    EXPECT_EQ(harness::seen.boxes.size(), 1u);
    // The single box proves that the death check ran, so the floor's trigger must come after it
    // and replace the high scores scene.
    EXPECT_EQ(scene, scene_ending);
  });
}

}  // namespace
