// The game scene: its step order's population, the tint, the pause, the
// level-up choice, the inventory's keys and the time bonus.
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "harness/harness.h"
#include "objects/item_key.h"
#include "objects/obj_enemy_bat.h"
#include "objects/obj_enemy_mage.h"
#include "objects/obj_enemy_slime.h"
#include "objects/objects_globals.h"
#include "player/obj_player.h"
#include "shell/assets.h"
#include "shell/music.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"
#include "world/obj_camera.h"
#include "world/world_globals.h"
#include "world_fixture.h"

namespace {

void playing() {
  harness::start_game();
  scene = scene_game;
}

TEST(GameScene, PopulationRowPerFloor) {
  const struct {
    int floor;
    int row[6];
  } cases[] = {
      {1, {75, 75, 40, -1, 50, -1}},   // 41 slimes, no bat or mage
      {2, {100, 75, 20, 20, 75, -1}},  // no mage
      {3, {100, 100, 20, 20, 100, 20}},
      {9, {180, 100, 20, 20, 180, 20}},   // traps capped at the 100 placed
      {10, {100, 100, -1, -1, 100, -1}},  // no slime, bat or mage
      {0, {75, 75, 40, -1, 50, -1}},      // a hand-edited floor uses the nearest row
      {11, {100, 100, -1, -1, 100, -1}},
  };
  for (const auto& c : cases) {
    playing();
    _floor = c.floor;
    app.draw_game();
    for (int k = 0; k < 6; k++)
      EXPECT_EQ(amounts[k], c.row[k]) << "floor " << c.floor << " column " << k;
  }
}

TEST(GameScene, KeysRunOnFloorsOneToNineOnly) {
  for (int f : {9, 10}) {
    playing();
    _floor = f;
    keys[0].x = player.x / 16;  // a key under the player
    keys[0].y = player.y / 16;
    keys[0].destroyed = false;
    app.draw_game();
    EXPECT_EQ(keys[0].destroyed, f == 9) << "floor " << f;
  }
}

// The map drawn from flat colours, so the tint over it can be measured.
struct flat_map {
  ALLEGRO_BITMAP* saved = keldrum1;
  flat_map() { keldrum1 = world_fixture::flat_sheet(); }
  ~flat_map() { keldrum1 = saved; }
};

TEST(GameScene, FloorTintLiesOverTheMap) {
  const struct {
    int floor;
    int red;  // the ground cell's 200 scaled by 1 - a, plus the tint's red
  } cases[] = {{1, 200}, {2, 176}, {8, 126}, {10, 50}, {0, 200}, {11, 50}};
  for (const auto& c : cases) {
    playing();
    flat_map sheet;
    world_fixture::blank_map();
    reset_objects_globals();  // nothing of the generated floor stands on the map
    world_fixture::ground_rect(140, 140, 160, 160);
    camera.x = 2160;  // the player at screen (240, 135)
    camera.y = 2265;
    _floor = c.floor;
    app.draw_game();
    // A ground tile left of the player, clear of the status panel.
    const auto p = harness::pixel(16 * 145 - 2160 + 8, 16 * 150 - 2265 + 8);
    EXPECT_NEAR(p.r, c.red, 1) << "floor " << c.floor;
  }
}

TEST(GameScene, EnterPausesAndTheHeldEnterDoesNotResume) {
  playing();
  harness::hold({ALLEGRO_KEY_ENTER});
  harness::frame();  // the tail reads ENTER
  harness::frame();
  EXPECT_TRUE(paused);
  harness::frames(3);
  EXPECT_TRUE(paused);
  harness::hold({});
  harness::frames(2);
  harness::hold({ALLEGRO_KEY_ENTER});
  harness::frames(2);
  EXPECT_FALSE(paused);
  harness::frames(3);  // held through the resume
  EXPECT_FALSE(paused);
}

TEST(GameScene, PausedFramesDrawOnlyThePauseText) {
  playing();
  paused = true;
  app.draw_game();
  int lit = 0;
  for (int x = 0; x < 480; x += 4)
    for (int y = 0; y < 270; y += 4) {
      const auto p = harness::pixel(x, y);
      if (p.r || p.g || p.b) lit++;
    }
  EXPECT_GT(lit, 0);    // "GAME PAUSED"
  EXPECT_LT(lit, 200);  // and no map
}

TEST(GameScene, TabOpensAndClosesTheInventoryButNotOnThePauseScreens) {
  playing();
  harness::set_keys({ALLEGRO_KEY_TAB});
  app.logic_game();
  EXPECT_TRUE(paused && inventory_open);
  harness::set_keys({ALLEGRO_KEY_ENTER});  // ENTER belongs to the inventory
  app.logic_game();
  EXPECT_TRUE(paused && inventory_open);
  harness::set_keys({});
  app.logic_game();
  harness::set_keys({ALLEGRO_KEY_TAB});
  app.logic_game();
  EXPECT_FALSE(paused || inventory_open);

  // On "GAME PAUSED" and the level-up screen TAB is not read.
  for (bool lvl : {false, true}) {
    playing();
    paused = true;
    level_up = lvl;
    harness::set_keys({ALLEGRO_KEY_TAB});
    app.logic_game();
    EXPECT_FALSE(inventory_open);
    EXPECT_TRUE(paused);
    EXPECT_FALSE(i_key_down);
  }
}

TEST(GameScene, LevelUpChoiceAppliesItsBonusAndLevelTimes1000) {
  const struct {
    int pos;
    int strength, intelligence, maxhealth, maxmana, health, mana;
  } cases[] = {
      {0, 3, 2, 11, 5, 11, 1},
      {1, 2, 3, 10, 6, 4, 6},
      {2, 3, 3, 10, 5, 10, 5},
  };
  for (const auto& c : cases) {
    playing();
    player.level = 2;
    player.score = 0;
    player.health = 4;
    player.mana = 1;
    paused = level_up = true;
    pos = c.pos;
    harness::set_keys({ALLEGRO_KEY_ENTER});
    app.logic_game();
    EXPECT_FALSE(paused || level_up);
    EXPECT_EQ(player.score, 2000u);
    EXPECT_EQ(player.strength, c.strength) << c.pos;
    EXPECT_EQ(player.intelligence, c.intelligence) << c.pos;
    EXPECT_EQ(player.maxhealth, c.maxhealth) << c.pos;
    EXPECT_EQ(player.maxmana, c.maxmana) << c.pos;
    EXPECT_EQ(player.health, c.health) << c.pos;
    EXPECT_EQ(player.mana, c.mana) << c.pos;
  }
}

TEST(GameScene, LevelUpCursorStopsAtTheEdgesAndNeedsNewPresses) {
  playing();
  paused = level_up = true;
  pos = 0;
  harness::set_keys({ALLEGRO_KEY_LEFT});
  app.logic_game();
  EXPECT_EQ(pos, 0);
  EXPECT_TRUE(lkeydown);  // the refused press still sets the latch
  for (int i = 0; i < 4; i++) {
    harness::set_keys({ALLEGRO_KEY_RIGHT});
    app.logic_game();
    app.logic_game();  // held: no second step
    harness::set_keys({});
    app.logic_game();
  }
  EXPECT_EQ(pos, 2);
  EXPECT_TRUE(level_up);
}

TEST(GameScene, LevelUpDuringAHeldEnterWaitsForANewPress) {
  playing();
  player.level = 2;
  player.score = 0;
  paused = level_up = enter_down = true;  // as the control leaves it
  harness::set_keys({ALLEGRO_KEY_ENTER});
  app.logic_game();
  EXPECT_TRUE(level_up);
  harness::set_keys({});
  app.logic_game();
  harness::set_keys({ALLEGRO_KEY_ENTER});
  app.logic_game();
  EXPECT_FALSE(level_up || paused);
  EXPECT_EQ(player.score, 2000u);
}

TEST(GameScene, TimeBonusCountsUnpausedFramesAndStopsAt18000) {
  playing();
  time_bonus = 17998;
  paused = true;
  app.logic_game();
  EXPECT_EQ(time_bonus, 17998);
  paused = false;
  for (int i = 0; i < 5; i++) app.logic_game();
  EXPECT_EQ(time_bonus, 18000);
}

TEST(GameScene, FloorMusicByFloor) {
  for (int f : {1, 9, 10}) {
    playing();
    _floor = f;
    paused = true;  // requested paused or not
    app.logic_game();
    EXPECT_EQ(music_track, f <= 9 ? keldrum_theme4 : keldrum_theme3) << f;
  }
}

// A ground tile in view that nothing but the map draws on: its 3 x 3 block is
// ground (no wall piece lands on it) with no placed object (an explosion
// reaches 8 pixels past its tile), and no monster or the player lies within
// three tiles.
bool clear_ground(int tx, int ty) {
  for (int x = tx - 1; x <= tx + 1; x++)
    for (int y = ty - 1; y <= ty + 1; y++)
      if (itempos[x][y] || keldrum[x][y] != tile_walkable) return false;
  auto near = [&](float px, float py) {
    return std::abs(px - 16 * tx) < 48 && std::abs(py - 16 * ty) < 48;
  };
  if (near(player.x, player.y)) return false;
  for (const auto& m : slimes)
    if (near(m.x, m.y)) return false;
  for (const auto& m : bats)
    if (near(m.x, m.y)) return false;
  for (const auto& m : mages)
    if (near(m.x, m.y)) return false;
  return true;
}

TEST(GameScene, FloorTwoFramesShowTheGroundCellUnderTheTintLaidOnce) {
  harness::clock_now = 1000000;  // one known floor
  playing();
  _floor = 2;
  harness::frames(30);
  harness::save_artefact("floor2.png");
  ASSERT_EQ(scene, scene_game);
  // A clear ground tile in the view, between the panel's bands.
  int tx = -1, ty = -1;
  for (int x = static_cast<int>(camera.x) / 16 + 1; x * 16 + 16 <= camera.x + 480 && tx < 0; x++)
    for (int y = static_cast<int>(camera.y + 60) / 16 + 1; y * 16 + 16 <= camera.y + 236; y++)
      if (clear_ground(x, y)) {
        tx = x, ty = y;
        break;
      }
  ASSERT_GE(tx, 0) << "no clear ground tile in the view";
  // Floor 2's tint (0.1, 0, 0) at alpha 0.25 over the sheet's ground cell.
  const int sx = 16 * tx - static_cast<int>(camera.x), sy = 16 * ty - static_cast<int>(camera.y);
  for (int j = 0; j < 16; j++)
    for (int i = 0; i < 16; i++) {
      unsigned char r, g, b;
      al_unmap_rgb(al_get_pixel(keldrum1, i, j), &r, &g, &b);
      const harness::rgb p = harness::pixel(sx + i, sy + j);
      SCOPED_TRACE(::testing::Message()
                   << "tile " << tx << ", " << ty << " pixel " << i << ", " << j);
      ASSERT_NEAR(p.r, 0.75 * r + 25.5, 1);
      ASSERT_NEAR(p.g, 0.75 * g, 1);
      ASSERT_NEAR(p.b, 0.75 * b, 1);
    }
}

}  // namespace
