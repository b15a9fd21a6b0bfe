#include <gtest/gtest.h>

#include "harness/harness.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  harness::init();
  return RUN_ALL_TESTS();
}
