// The splash, the title menu and the intro story: their frame counts, their
// hand-overs, their music and the once-per-press ENTER.
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include "harness/harness.h"
#include "scene_test_util.h"
#include "shell/assets.h"
#include "shell/music.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"

namespace {

using scene_test::tap;

// The title menu as the splash leaves it: its music playing.
void at_title(int cursor) {
  scene_test::fresh();
  scene = scene_title;
  pos = cursor;
  music_play(keldrum_theme2, 0.75f, 1.0f);
}

TEST(Splash, HandsOverToTheTitleOnFrame180WithTheTitleMusicFrom120) {
  scene_test::fresh();
  harness::frames(119);
  EXPECT_EQ(music_track, nullptr);
  harness::frame();  // frame 120
  EXPECT_EQ(music_track, keldrum_theme2);
  harness::frames(59);  // frames 121 to 179
  EXPECT_EQ(scene, scene_splash);
  EXPECT_EQ(frame, 180);
  // Each splash frame sleeps twice: its own rest and the frame's.
  EXPECT_NEAR(harness::seen.rested, 179 * 2 / 60.0, 1e-9);
  harness::frame();  // frame 180: the title draws in the same pass
  EXPECT_EQ(scene, scene_title);
  EXPECT_EQ(frame, 180);
  EXPECT_EQ(harness::seen.flips, 180);  // one presentation a frame
  EXPECT_EQ(music_track, keldrum_theme2);
}

TEST(Splash, IgnoresEveryKeyButTheFrameTail) {
  scene_test::fresh();
  harness::hold({ALLEGRO_KEY_ENTER, ALLEGRO_KEY_DOWN, ALLEGRO_KEY_SPACE});
  harness::frames(100);
  EXPECT_EQ(scene, scene_splash);
  EXPECT_EQ(frame, 101);
  EXPECT_EQ(pos, 0);
  EXPECT_FALSE(enter_down);
}

TEST(Splash, LogoCoveredAtFrames1And2AndFullyVisibleAt60) {
  scene_test::fresh();
  harness::frame();
  EXPECT_TRUE(scene_test::screen_black()) << "frame 1";
  harness::frame();
  EXPECT_TRUE(scene_test::screen_black()) << "frame 2";
  harness::frame();
  EXPECT_FALSE(scene_test::screen_black()) << "frame 3 begins to show the logo";

  harness::frames(57);  // frame 60: no veil at all
  ALLEGRO_BITMAP* expected = al_create_bitmap(480, 270);
  al_set_target_bitmap(expected);
  al_clear_to_color(al_map_rgb(0, 0, 0));
  al_draw_bitmap(created_by, 120, 103, 0);
  al_set_target_bitmap(harness::screen);
  EXPECT_TRUE(scene_test::same_picture(harness::screen, expected));
  al_destroy_bitmap(expected);

  harness::frames(60);  // frame 120: the title picture is fully covered
  EXPECT_TRUE(scene_test::screen_black()) << "frame 120";
}

TEST(TitleMenu, CursorMovesOncePerPressWithAClickAndStopsAtTheEnds) {
  struct step {
    int from, key, to, clicks;
  };
  const step steps[] = {
      {0, ALLEGRO_KEY_UP, 0, 0},   {0, ALLEGRO_KEY_DOWN, 1, 1}, {1, ALLEGRO_KEY_DOWN, 2, 1},
      {2, ALLEGRO_KEY_DOWN, 2, 0}, {2, ALLEGRO_KEY_UP, 1, 1},   {1, ALLEGRO_KEY_UP, 0, 1},
  };
  for (const step& s : steps) {
    at_title(s.from);
    harness::hold({s.key});
    harness::frames(5);  // the key is held through four frames of the menu
    EXPECT_EQ(pos, s.to) << "from " << s.from << " key " << s.key;
    EXPECT_EQ(harness::seen.sounds.size(), static_cast<size_t>(s.clicks));
    for (const auto& f : harness::seen.sounds) EXPECT_EQ(f, "hit.wav");
    EXPECT_EQ(scene, scene_title);
  }
}

TEST(TitleMenu, EnterAndDownTogetherOnNewGameStartTheStoryWithPos1) {
  at_title(0);
  tap({ALLEGRO_KEY_ENTER, ALLEGRO_KEY_DOWN});
  EXPECT_EQ(scene, scene_story);
  EXPECT_EQ(pos, 1);
  EXPECT_EQ(music_track, nullptr);  // a frame of silence before the story's music
  harness::frame();
  EXPECT_EQ(music_track, keldrum_music);
}

TEST(TitleMenu, EnterHeldFromTheSplashStartsNewGameButNotTwice) {
  scene_test::fresh();
  harness::hold({ALLEGRO_KEY_ENTER});
  harness::frames(179);  // the splash never reads ENTER
  EXPECT_EQ(scene, scene_splash);
  EXPECT_FALSE(enter_down);
  harness::frame();  // the title's first frame sees a new press
  EXPECT_EQ(scene, scene_story);
  harness::frames(50);  // still held: the story is not skipped
  EXPECT_EQ(scene, scene_story);
  harness::hold({});
  tap({});  // released
  tap({ALLEGRO_KEY_ENTER});
  EXPECT_EQ(scene, scene_game);
}

TEST(TitleMenu, LoadGameWithoutASaveKeepsTheMenuItsCursorAndItsMusic) {
  harness::in_temp_dir("scene", [] {
    at_title(1);
    tap({ALLEGRO_KEY_ENTER});
    EXPECT_EQ(scene, scene_title);
    EXPECT_EQ(pos, 1);
    EXPECT_EQ(music_track, keldrum_theme2);
    EXPECT_FALSE(esc);
    harness::frames(3);  // ENTER released: nothing further happens
    EXPECT_EQ(scene, scene_title);
  });
}

TEST(TitleMenu, ExitGameQuitsWithoutAQuestion) {
  at_title(2);
  paused = true;
  tap({ALLEGRO_KEY_ENTER});
  EXPECT_TRUE(esc);
  EXPECT_FALSE(dead);
  EXPECT_FALSE(paused);  // a held ENTER on the menu clears the pause
  EXPECT_TRUE(harness::seen.boxes.empty());
}

TEST(Story, EndsByItselfAfter2791ScrollSteps) {
  scene_test::fresh();
  scene = scene_story;
  harness::frame();
  EXPECT_EQ(music_track, keldrum_music);
  const int frames = 1 + scene_test::frames_until([] { return scene != scene_story; }, 5000);
  // 2791 frames step the scroll; the next one finds it over and hands over.
  EXPECT_EQ(frames, 2792);
  EXPECT_LE(y2, -288.0f);
  EXPECT_GT(y2, -288.4f);
  EXPECT_EQ(scene, scene_game);
  EXPECT_EQ(music_track, keldrum_theme4);  // the game's logic, in the same frame
}

TEST(Story, ScrollStepIsTheDoubleStepStoredInTheFloat) {
  scene_test::fresh();
  scene = scene_story;
  harness::frame();
  EXPECT_EQ(y2, static_cast<float>(270.0 - 0.2));
  harness::frame();
  EXPECT_EQ(y2, static_cast<float>(static_cast<double>(static_cast<float>(270.0 - 0.2)) - 0.2));
}

TEST(Story, EnterSkipsAtOnceToTheGame) {
  scene_test::fresh();
  scene = scene_story;
  paused = true;
  harness::frames(10);
  tap({ALLEGRO_KEY_ENTER});
  EXPECT_EQ(scene, scene_game);
  EXPECT_FALSE(paused);
  EXPECT_TRUE(enter_down);
  EXPECT_EQ(music_track, keldrum_theme4);  // the game's logic, in the same frame
}

}  // namespace
