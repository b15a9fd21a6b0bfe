// The map's wall pieces, the wall push of the player and the slimes, and the
// end of a boomerang flight at a wall.
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include "harness/harness.h"
#include "objects/obj_enemy_slime.h"
#include "player/obj_boomerang.h"
#include "player/obj_player.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"
#include "world/in_view.h"
#include "world/obj_camera.h"
#include "world/push_out.h"
#include "world/world_globals.h"
#include "world_fixture.h"

namespace {

using world_fixture::blank_map;
using world_fixture::ground_rect;

// The mover's start, the wall's box and where the push must leave the mover.
struct push_case {
  const char* what;
  float mx, my;
  float ex, ey;  // expected after the push
};

// A solid box at (100, 100).
constexpr float sx = 100, sy = 100;

TEST(PushOut, UndoesExactTwoPixelStepsOnly) {
  const push_case cases[] = {
      {"2 px in from below", 100, 114, 100, 116},
      {"2 px in from above", 100, 86, 100, 84},
      {"2 px in from the right", 114, 100, 116, 100},
      {"2 px in from the left", 86, 100, 84, 100},
      {"1 px in from below", 100, 115, 100, 115},
      {"3 px in from below", 100, 113, 100, 113},
      {"4 px in from below: not the plain form", 100, 112, 100, 112},
      {"diagonal corner, both axes", 114, 114, 116, 116},
  };
  for (const auto& c : cases) {
    float x = c.mx, y = c.my;
    push_out(x, y, sx, sy);
    EXPECT_EQ(x, c.ex) << c.what;
    EXPECT_EQ(y, c.ey) << c.what;
  }
}

TEST(PushOut, WallFormAlsoUndoesFourPixelSteps) {
  const push_case cases[] = {
      {"2 px in from below", 100, 114, 100, 116},
      {"4 px in from below", 100, 112, 100, 116},
      {"4 px in from above", 100, 88, 100, 84},
      {"4 px in from the right", 112, 100, 116, 100},
      {"4 px in from the left", 88, 100, 84, 100},
      {"1 px in", 100, 115, 100, 115},
      {"3 px in", 100, 113, 100, 113},
      {"4 px diagonal", 112, 112, 116, 116},
  };
  for (const auto& c : cases) {
    float x = c.mx, y = c.my;
    push_out_wall(x, y, sx, sy);
    EXPECT_EQ(x, c.ex) << c.what;
    EXPECT_EQ(y, c.ey) << c.what;
  }
}

// A room of ground, tiles (150..154, 150..154), rock around it; the view
// shows it and the boomerang rests far away.
void room() {
  harness::reset();
  blank_map();
  ground_rect(150, 150, 154, 154);
  camera.x = 2300;
  camera.y = 2300;
  brang.off = true;
  brang.x = brang.y = 0;
  player.x = 16 * 152;
  player.y = 16 * 152;
  for (auto& s : slimes) s.x = s.y = 0;
}

TEST(Walls, PushThePlayerBackByTwoOrFourButNotOneOrThree) {
  const struct {
    float into;  // pixels walked into the wall above the room
    float expected_y;
  } cases[] = {{2, 2400}, {4, 2400}, {1, 2399}, {3, 2397}};
  for (const auto& c : cases) {
    room();
    player.y = 16 * 150 - c.into;  // the room's top row is 150; row 149 is rock
    app.draw_map_and_collide(world_fixture::flat_sheet());
    EXPECT_EQ(player.y, c.expected_y) << c.into << " px";
    EXPECT_EQ(player.x, 16 * 152);
  }
}

TEST(Walls, DiagonalStepIntoACornerIsUndoneOnBothAxes) {
  room();
  keldrum[152][152] = tile_solid;  // a single pillar inside the room
  player.x = 16 * 153 - 2;
  player.y = 16 * 153 - 2;  // 2 px into its lower-right corner from up-left
  app.draw_map_and_collide(world_fixture::flat_sheet());
  EXPECT_EQ(player.x, 16 * 153);
  EXPECT_EQ(player.y, 16 * 153);
}

TEST(Walls, PushEverySlimeOfThePoolAliveOrDead) {
  room();
  slimes[40].destroyed = true;
  slimes[40].x = 16 * 155 - 14;  // 2 px into the rock right of the room
  slimes[40].y = 16 * 152;
  slimes[3].x = 16 * 150;
  slimes[3].y = 16 * 150 - 4;  // 4 px: the slimes' push undoes only 2
  app.draw_map_and_collide(world_fixture::flat_sheet());
  EXPECT_EQ(slimes[40].x, 16 * 155 - 16);
  EXPECT_EQ(slimes[3].y, 16 * 150 - 4);
}

TEST(Walls, BoomerangFlightEndsAtAWallWithoutAPush) {
  room();
  brang.off = false;
  brang.timer = 17;
  brang.x = 16 * 155 - 11;  // the 12 x 12 box reaches 1 px into the rock
  brang.y = 16 * 152;
  app.draw_map_and_collide(world_fixture::flat_sheet());
  EXPECT_TRUE(brang.off);
  EXPECT_EQ(brang.timer, 0);
  EXPECT_EQ(brang.x, 16 * 155 - 11);

  room();
  brang.off = false;
  brang.timer = 17;
  brang.x = 16 * 155 - 12;  // touching the edge only
  brang.y = 16 * 152;
  app.draw_map_and_collide(world_fixture::flat_sheet());
  EXPECT_FALSE(brang.off);
}

TEST(Walls, ActOnlyWithinTheViewMargin) {
  // A wall tile exactly 32 px left of the view still acts; 1 px further not.
  for (float margin_gap : {0.0f, 1.0f}) {
    room();
    camera.x = 16 * 149 + 32 + margin_gap;  // tile column 149 is rock
    player.x = 16 * 150 - 2;                // 2 px into it from the right
    player.y = 16 * 152;
    app.draw_map_and_collide(world_fixture::flat_sheet());
    EXPECT_EQ(player.x, margin_gap == 0 ? 16 * 150 : 16 * 150 - 2) << margin_gap;
  }
}

TEST(Walls, NothingActsOrDrawsWhilePaused) {
  room();
  paused = true;
  player.y = 16 * 150 - 2;
  al_clear_to_color(al_map_rgb(0, 0, 0));
  app.draw_map_and_collide(world_fixture::flat_sheet());
  EXPECT_EQ(player.y, 16 * 150 - 2);
  EXPECT_EQ(harness::pixel(16 * 152 - 2300 + 8, 16 * 152 - 2300 + 8).r, 0);
}

TEST(InView, MarginIsInclusiveAtExactly32Pixels) {
  camera.x = 1000;
  camera.y = 500;
  EXPECT_TRUE(in_view(1000 - 32, 600));
  EXPECT_FALSE(in_view(1000 - 33, 600));
  EXPECT_TRUE(in_view(1000 + 480 + 32, 600));
  EXPECT_FALSE(in_view(1000 + 480 + 33, 600));
  EXPECT_TRUE(in_view(1100, 500 - 32));
  EXPECT_FALSE(in_view(1100, 500 - 33));
  EXPECT_TRUE(in_view(1100, 500 + 270 + 32));
  EXPECT_FALSE(in_view(1100, 500 + 270 + 33));
  EXPECT_TRUE(in_view(1000 - 64, 600, 64));  // the living eye's wider margin
}

// The wall pieces, read back from a sheet of flat colours: the screen pixel
// at the centre of a tile tells which cell was drawn there last.
enum piece { none, ground_cell, side, face, cap };

piece piece_at(int tx, int ty) {
  const auto p = harness::pixel(16 * tx - static_cast<int>(camera.x) + 8,
                                16 * ty - static_cast<int>(camera.y) + 8);
  if (p.r == 255 && p.g == 255 && p.b == 255) return cap;
  if (p.r == 200) return ground_cell;
  if (p.g == 200) return side;
  if (p.b == 200) return face;
  return none;
}

struct piece_case {
  const char* what;
  int ground[3][2];  // up to three ground tiles, relative to the rock tile; {9, 9} unused
  piece on_tile, on_above, on_below;
};

TEST(WallPieces, ChosenByTheWalkableNeighbours) {
  const piece_case cases[] = {
      {"ground only below: face on it, side above",
       {{0, 1}, {9, 9}, {9, 9}},
       face,
       side,
       ground_cell},
      {"ground only above: side on it, face below",
       {{0, -1}, {9, 9}, {9, 9}},
       side,
       ground_cell,
       face},
      {"ground above and below: cap over face",
       {{0, -1}, {0, 1}, {9, 9}},
       cap,
       ground_cell,
       ground_cell},
      // With ground beside, the rock tiles above and below see it diagonally
      // and carry their own side pieces.
      {"ground only left: side", {{-1, 0}, {9, 9}, {9, 9}}, side, side, side},
      {"ground only upper right: side, face below", {{1, -1}, {9, 9}, {9, 9}}, side, side, face},
      {"ground only lower left: side, side above", {{-1, 1}, {9, 9}, {9, 9}}, side, side, side},
  };
  constexpr int tx = 152, ty = 152;
  for (const auto& c : cases) {
    harness::reset();
    blank_map();
    for (const auto& g : c.ground)
      if (g[0] != 9) keldrum[tx + g[0]][ty + g[1]] = tile_walkable;
    camera.x = 16 * tx - 200;
    camera.y = 16 * ty - 100;
    al_clear_to_color(al_map_rgb(0, 0, 0));
    app.draw_map_and_collide(world_fixture::flat_sheet());
    EXPECT_EQ(piece_at(tx, ty), c.on_tile) << c.what;
    EXPECT_EQ(piece_at(tx, ty - 1), c.on_above) << c.what;
    EXPECT_EQ(piece_at(tx, ty + 1), c.on_below) << c.what;
  }
}

TEST(WallPieces, RockWithoutGroundAroundStaysBlack) {
  harness::reset();
  blank_map();
  ground_rect(150, 150, 150, 150);
  camera.x = 16 * 150 - 200;
  camera.y = 16 * 150 - 100;
  al_clear_to_color(al_map_rgb(0, 0, 0));
  app.draw_map_and_collide(world_fixture::flat_sheet());
  EXPECT_EQ(piece_at(150, 150), ground_cell);
  EXPECT_EQ(piece_at(152, 150), none);
  EXPECT_EQ(piece_at(150, 153), none);
}

// The window's edge: a neighbour outside the grid counts as rock, and
// column 0 is drawn without reading column -1.
TEST(WallPieces, GridEdgeCountsAsRock) {
  harness::reset();
  blank_map();
  ground_rect(1, 1, 1, 1);
  camera.x = 0;
  camera.y = 0;
  al_clear_to_color(al_map_rgb(0, 0, 0));
  app.draw_map_and_collide(world_fixture::flat_sheet());
  EXPECT_EQ(piece_at(0, 1), side);  // ground to its right
  EXPECT_EQ(piece_at(1, 1), ground_cell);
}

}  // namespace
