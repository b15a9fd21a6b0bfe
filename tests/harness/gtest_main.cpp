#include <gtest/gtest.h>

#include "harness/game_state.h"
#include "harness/harness.h"

int main(int argc, char** argv) {
  // Before anything runs: the state as the globals' definitions give it.
  harness::program_start = harness::take_game_state();
  ::testing::InitGoogleTest(&argc, argv);
  harness::init();
  return RUN_ALL_TESTS();
}
