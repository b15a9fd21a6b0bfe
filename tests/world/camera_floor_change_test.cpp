// The camera's follow rule, the floor change and the distance helper.
#include <gtest/gtest.h>

#include "harness/harness.h"
#include "player/obj_player.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"
#include "world/get_point_distance.h"
#include "world/obj_camera.h"
#include "world/world_globals.h"
#include "world_fixture.h"

namespace {

// Drives the camera by calling move() directly or through whole harness frames, and checks that it
// closes in on the player by 2 pixels per axis until it rests. The floor change is then run as one
// blocking call on hand-set globals, whose results are read back from the same globals. Because
// the tests share that state, those that use it begin with a harness reset or a fresh game.
TEST(Camera, AfterStartUpMovesLeft20AndUp8FramesThenRests) {
  harness::reset();
  app.start_values();
  for (int f = 1; f <= 25; f++) {
    camera.move();
    // Both branches meet at the resting place: 2256 - 2 * 20 = 2216, and for y 2296 - 2 * 8 =
    // 2280.
    EXPECT_EQ(camera.x, f <= 20 ? 2256 - 2 * f : 2216) << "frame " << f;
    EXPECT_EQ(camera.y, f <= 8 ? 2296 - 2 * f : 2280) << "frame " << f;
  }
}

TEST(Camera, StopsAtTheOrigin) {
  harness::reset();
  player.x = 40;
  player.y = 40;
  camera.x = 6;
  camera.y = 4;
  // From 6 and 4, x needs three steps to reach 0 and y two; the remaining calls must not go
  // negative.
  for (int f = 0; f < 10; f++) camera.move();
  EXPECT_EQ(camera.x, 0);
  EXPECT_EQ(camera.y, 0);
}

TEST(Camera, FollowsARunawayPlayerBy2PerAxisAndFrame) {
  harness::reset();
  player.x = 1000;
  player.y = 1000;
  camera.x = 0;
  camera.y = 0;
  camera.move();
  EXPECT_EQ(camera.x, 2);
  EXPECT_EQ(camera.y, 2);
}

TEST(Camera, MovesOnlyInUnpausedGameFrames) {
  harness::start_game();
  scene = scene_game;
  paused = true;
  // Whole frames, not camera.move(), so the scene's own pause check is what holds the camera.
  harness::frames(3);
  EXPECT_EQ(camera.x, 2256);
  paused = false;
  harness::frame();
  EXPECT_EQ(camera.x, 2254);
}

TEST(FloorChange, FadesResetsAddsTheBonusAndGeneratesWithTheOldFloor) {
  harness::start_game();
  scene = scene_game;
  _floor = 3;
  pos = 2;
  time_bonus = 1000;
  player.score = 5;
  player.x = 100;
  keldrum[0][0] = tile_walkable;      // inside the window: cleared
  keldrum[400][400] = tile_walkable;  // outside: left alone
  // Drops what start_game() recorded, so the counts below belong to gen__floor() alone.
  harness::seen = {};
  app.gen__floor();
  EXPECT_EQ(harness::seen.flips, 12);  // eleven fade steps and the switch
  EXPECT_NEAR(harness::seen.rested, 1.1, 1e-9);
  EXPECT_EQ(scene, scene_floor_passed);
  EXPECT_EQ(player.x, 2400);
  EXPECT_EQ(player.y, 2400);
  EXPECT_EQ(camera.x, 2160);
  EXPECT_EQ(camera.y, 2265);
  // The bonus is what is left of 18000: 18000 - 1000 = 17000.
  EXPECT_EQ(player.score, 5u + 17000u);
  EXPECT_EQ(pos, 0);
  EXPECT_EQ(_floor, 3);
  EXPECT_EQ(time_bonus, 1000);  // never reset
  EXPECT_EQ(keldrum[0][0], tile_solid);
  EXPECT_EQ(keldrum[400][400], tile_walkable);
  EXPECT_EQ(keldrum[150][150], tile_walkable);
  EXPECT_EQ(world_fixture::marked_tiles(), 604);

  // The first game frame after it moves the camera down by 2.
  camera.move();
  // A gap of 240 to the player lets x rest, while 135 on y is still too wide.
  EXPECT_EQ(camera.x, 2160);
  EXPECT_EQ(camera.y, 2267);
}

TEST(FloorChange, BonusIsZeroOnceTheTimeBonusHasRunOut) {
  harness::start_game();
  // 18000 is where the count stops, so 18000 - 18000 adds nothing.
  time_bonus = 18000;
  player.score = 777;
  app.gen__floor();
  EXPECT_EQ(player.score, 777u);
}

TEST(Distance, IsTheEuclideanDistance) {
  EXPECT_EQ(get_point_distance(0, 0, 3, 4), 5.0f);
  EXPECT_EQ(get_point_distance(12.5f, -3, 12.5f, -3), 0.0f);
  // Swapped end points must give the same length.
  EXPECT_EQ(get_point_distance(3, 4, 0, 0), 5.0f);
}

}  // namespace
