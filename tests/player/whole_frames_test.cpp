// The player's pieces in whole frames of the game scene: walking in the
// logic pass, the throw and the cast in the drawing pass, the inventory
// screen opened with TAB.
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <vector>

#include "objects/obj_enemy_slime.h"
#include "player_fixture.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"
#include "world/world_globals.h"

namespace {

void start_playing() {
  harness::start_game();
  scene = scene_game;
  harness::frame();  // the first frame reads the keyboard for the next
}

// Open ground around the start and nothing else on the floor that could push
// the player: each whole frame must then move him exactly one step.
void open_ground() {
  harness::reset();
  app.start_values();
  for (int x = 130; x <= 170; x++)
    for (int y = 130; y <= 170; y++) keldrum[x][y] = tile_walkable;
  for (auto& s : slimes) s.destroyed = true;  // the zeroed pool would die for rewards
  scene = scene_game;
  harness::frame();  // the first frame reads the keyboard for the next
}

TEST(WholeFrames, HeldArrowsWalkTwoPixelsPerAxisAFrame) {
  const struct {
    const char* what;
    std::vector<int> keys;
    float dx, dy;
    int facing;
  } cases[] = {
      {"right", {ALLEGRO_KEY_RIGHT}, 2, 0, facing_right},
      {"left", {ALLEGRO_KEY_LEFT}, -2, 0, facing_left},
      {"up", {ALLEGRO_KEY_UP}, 0, -2, facing_up},
      {"down", {ALLEGRO_KEY_DOWN}, 0, 2, facing_down},
      {"down and left", {ALLEGRO_KEY_DOWN, ALLEGRO_KEY_LEFT}, -2, 2, facing_down},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    open_ground();
    const float x = player.x, y = player.y;
    harness::hold(c.keys);
    harness::frame();  // the key is read at this frame's end
    EXPECT_FLOAT_EQ(player.x, x);
    harness::frames(10);
    EXPECT_FLOAT_EQ(player.x, x + 10 * c.dx);
    EXPECT_FLOAT_EQ(player.y, y + 10 * c.dy);
    EXPECT_EQ(player.sprite_direction, c.facing);
    harness::hold({});
    harness::frames(3);  // one more step for the frame that read the release
    EXPECT_FLOAT_EQ(player.x, x + 11 * c.dx);
    EXPECT_FLOAT_EQ(player.y, y + 11 * c.dy);
  }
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
