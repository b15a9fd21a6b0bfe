// The window's picture at any size: where the 480 x 270 picture lies in the
// window, and the tail handing each resize to the window seam.
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include "harness/harness.h"
#include "platform/obj_window.h"
#include "platform/platform.h"
#include "player/obj_player.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"

namespace {

struct fit_case {
  int window_w, window_h;
  window_rect shown;
};

TEST(WindowFit, LargestWholeFactorCentredElseShrunkToFit) {
  const fit_case cases[] = {
      {480, 270, {0, 0, 480, 270}},        // the start size: untouched
      {960, 540, {0, 0, 960, 540}},        // exactly twice
      {1920, 1080, {0, 0, 1920, 1080}},    // a full-HD screen, four times
      {1100, 700, {70, 80, 960, 540}},     // bars on all four sides
      {959, 1000, {239, 365, 480, 270}},   // one pixel short of 2x: back to 1x
      {2560, 1080, {320, 0, 1920, 1080}},  // wide: bars left and right
      {481, 271, {0, 0, 480, 270}},        // odd slack rounds towards the corner
      {400, 300, {0, 37, 400, 225}},       // smaller: shrunk, the shape kept
      {479, 270, {0, 0, 479, 269}},
      {48, 1000, {0, 486, 48, 27}},
      {1, 1, {0, 0, 1, 1}},  // never shrunk to nothing
      {0, 0, {0, 0, 0, 0}},  // minimised
  };
  for (const fit_case& c : cases) {
    const window_rect r = obj_window::fit(c.window_w, c.window_h);
    SCOPED_TRACE(testing::Message() << c.window_w << " x " << c.window_h);
    EXPECT_EQ(r.x, c.shown.x);
    EXPECT_EQ(r.y, c.shown.y);
    EXPECT_EQ(r.w, c.shown.w);
    EXPECT_EQ(r.h, c.shown.h);
  }
}

int resizes = 0;

TEST(WindowFit, EachResizeReachesTheWindowOneEventAFrameAndAsksNothing) {
  harness::reset();
  player.health = 10;  // alive, so the tail shows no box of its own
  resizes = 0;
  const auto resized = platform.resized;
  platform.resized = [] { resizes++; };
  harness::window_events = {ALLEGRO_EVENT_DISPLAY_RESIZE, ALLEGRO_EVENT_DISPLAY_EXPOSE,
                            ALLEGRO_EVENT_DISPLAY_RESIZE, ALLEGRO_EVENT_DISPLAY_SWITCH_OUT};
  app.frame_tail();
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(harness::window_events.size(), 3u);
  for (int i = 0; i < 3; i++) app.frame_tail();
  platform.resized = resized;
  EXPECT_EQ(resizes, 2);
  EXPECT_TRUE(harness::seen.boxes.empty());
  EXPECT_FALSE(esc);
}

}  // namespace
