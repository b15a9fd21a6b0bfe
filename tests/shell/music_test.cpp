/*
 * Takes the single music voice from busy to stopped and busy again: a request made while a track
 * is set changes nothing, and after music_stop the next one is taken.
 */
#include "shell/music.h"

#include <gtest/gtest.h>

#include "harness/harness.h"
#include "shell/assets.h"

namespace {

TEST(Music, FirstRequestAfterAStopWinsUntilTheNextStop) {
  harness::reset();
  music_play(keldrum_theme2, 0.75f, 1.0f);
  EXPECT_EQ(music_track, keldrum_theme2);
  music_play(keldrum_music, 1.0f, 1.0f);  // refused: the voice is busy
  music_play(keldrum_theme2, 0.75f, 1.0f);
  EXPECT_EQ(music_track, keldrum_theme2);
  music_stop();
  EXPECT_EQ(music_track, nullptr);
  music_play(keldrum_music, 1.0f, 1.25f);
  EXPECT_EQ(music_track, keldrum_music);
  EXPECT_FLOAT_EQ(music_speed, 1.25f);
}

}  // namespace
