#include "shell/key_latch.h"

#include <gtest/gtest.h>

#include "harness/harness.h"

namespace {

TEST(KeyLatch, HeldKeyFiresOnceAndReleaseRearms) {
  harness::reset();
  bool latch = false;
  // key state per frame -> fired?
  const struct {
    bool down;
    bool fires;
  } frames[] = {{true, true}, {true, false}, {true, false}, {false, false}, {true, true}};
  for (const auto& f : frames) {
    if (f.down)
      harness::set_keys({ALLEGRO_KEY_ENTER});
    else
      harness::set_keys({});
    EXPECT_EQ(key_latch(ALLEGRO_KEY_ENTER, latch), f.fires);
    EXPECT_EQ(latch, f.down);
  }
}

TEST(KeyLatch, AHandlerThatDoesNotRunLeavesItsLatch) {
  harness::reset();
  bool latch = false;
  harness::set_keys({ALLEGRO_KEY_SPACE});
  EXPECT_TRUE(key_latch(ALLEGRO_KEY_SPACE, latch));
  harness::set_keys({});  // released while the handler does not run
  harness::set_keys({ALLEGRO_KEY_SPACE});
  EXPECT_FALSE(key_latch(ALLEGRO_KEY_SPACE, latch));  // still latched: no new press seen
}

TEST(KeyLatch, RefusedActionLeavesTheLatchClear) {
  harness::reset();
  bool latch = false;
  harness::set_keys({ALLEGRO_KEY_SPACE});
  EXPECT_TRUE(key_latch_pressed(ALLEGRO_KEY_SPACE, latch));
  EXPECT_FALSE(latch);  // the caller did not act, so it stays clear
  EXPECT_TRUE(key_latch_pressed(ALLEGRO_KEY_SPACE, latch));
  latch = true;
  EXPECT_FALSE(key_latch_pressed(ALLEGRO_KEY_SPACE, latch));
}

}  // namespace
