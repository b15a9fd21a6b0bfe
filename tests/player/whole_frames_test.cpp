// The player's pieces in whole frames of the game scene: walking in the
// logic pass, the throw and the cast in the drawing pass, the inventory
// screen opened with TAB.
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include "player_fixture.h"
#include "shell/shell_globals.h"

namespace {

void start_playing() {
  harness::start_game();
  scene = scene_game;
  harness::frame();  // the first frame reads the keyboard for the next
}

TEST(WholeFrames, HeldRightWalksTwoPixelsAFrame) {
  start_playing();
  const float x = player.x;
  harness::hold({ALLEGRO_KEY_RIGHT});
  harness::frame();  // the key is read at this frame's end
  harness::frames(10);
  EXPECT_EQ(player.sprite_direction, facing_right);
  // Walls may push back, but never further than the steps taken.
  EXPECT_GT(player.x, x);
  EXPECT_LE(player.x, x + 20);
}

TEST(WholeFrames, ControlThrowsAndShiftCastsInTheDrawingPass) {
  start_playing();
  harness::hold({ALLEGRO_KEY_LCTRL, ALLEGRO_KEY_LSHIFT});
  harness::frame();
  harness::frame();
  EXPECT_FALSE(brang.off);
  EXPECT_FALSE(magic.off);
  EXPECT_EQ(player.mana, 4);
  EXPECT_TRUE(player.attack && player.brang_attack);
  EXPECT_EQ(player_fixture::sounds("magic.wav"), 1);
}

TEST(WholeFrames, TabOpensTheInventoryWhereArrowsMoveTheCursor) {
  start_playing();
  harness::hold({ALLEGRO_KEY_TAB});
  harness::frames(2);
  ASSERT_TRUE(inventory_open);
  const float x = player.x;
  harness::hold({ALLEGRO_KEY_RIGHT});
  harness::frames(9);
  EXPECT_EQ(inventory.posx, 24);
  EXPECT_FLOAT_EQ(player.x, x);  // the world waits behind the screen
  // The screen shows the inventory's green text panel, not the floor.
  const harness::rgb panel = harness::pixel(470, 260);
  EXPECT_EQ(panel.r + panel.b, 0);
  EXPECT_NEAR(panel.g, 52, 1);
}

}  // namespace
