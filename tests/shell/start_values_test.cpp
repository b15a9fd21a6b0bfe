#include <gtest/gtest.h>

#include "harness/harness.h"
#include "objects/obj_heart.h"
#include "objects/obj_heart_weak.h"
#include "objects/obj_manapotion.h"
#include "player/obj_boomerang.h"
#include "player/obj_inventory.h"
#include "player/obj_magic.h"
#include "player/obj_player.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"
#include "world/obj_camera.h"
#include "world/world_globals.h"

TEST(StartValues, ProgramStartHoldsTheDocumentedValues) {
  harness::reset();
  EXPECT_EQ(scene, scene_splash);
  EXPECT_EQ(frame, 1);
  EXPECT_FLOAT_EQ(y2, 270.0f);
  EXPECT_TRUE(lets_wait);
  EXPECT_TRUE(skip);
  EXPECT_EQ(_floor, 1);
  EXPECT_FALSE(esc || dead || paused || level_up || inventory_open || enter_down);
}

TEST(StartValues, FirstFrameSeesTheStartUpState) {
  harness::start_game();
  EXPECT_EQ(heart.off, 1);
  EXPECT_EQ(heartw.off, 1);
  EXPECT_EQ(manapotion.off, 1);
  EXPECT_TRUE(brang.off);
  EXPECT_TRUE(magic.off);
  EXPECT_FLOAT_EQ(player.x, 2400.0f);
  EXPECT_FLOAT_EQ(player.y, 2400.0f);
  EXPECT_EQ(player.health, 10);
  EXPECT_EQ(player.maxhealth, 10);
  EXPECT_EQ(player.mana, 5);
  EXPECT_EQ(player.maxmana, 5);
  EXPECT_EQ(player.strength, 2);
  EXPECT_EQ(player.intelligence, 2);
  EXPECT_EQ(player.level, 1);
  EXPECT_EQ(player.accuracy, 2);
  EXPECT_EQ(player.damaged_frame, -1);
  EXPECT_EQ(player.score, 0u);
  EXPECT_FLOAT_EQ(camera.x, 2256.0f);
  EXPECT_FLOAT_EQ(camera.y, 2296.0f);
  EXPECT_EQ(inventory.posy, 48);
  EXPECT_EQ(inventory.current_item, 4);
}

TEST(StartValues, CarvingStartsUnderThePlayer) {
  harness::reset();
  app.start_values();
  EXPECT_EQ(coordinate.x, 150);
  EXPECT_EQ(coordinate.y, 150);
}
