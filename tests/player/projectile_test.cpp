// The boomerang's flight and catch, and the four kinds of sword magic.
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <cmath>

#include "player_fixture.h"
#include "shell/assets.h"
#include "shell/shell_globals.h"

namespace {

using player_fixture::new_game;
using player_fixture::sounds;

void brang_call(std::initializer_list<int> keys = {}) {
  harness::set_keys(keys);
  brang.events();
}

void magic_call(std::initializer_list<int> keys = {}) {
  harness::set_keys(keys);
  magic.events();
}

void throw_right() {
  new_game();
  player.sprite_direction = facing_right;
  player.brang_speed = 1;
  brang_call({ALLEGRO_KEY_LCTRL});
}

TEST(Boomerang, Flies120PixelsOutThenHomesAndIsCaught) {
  throw_right();
  ASSERT_FALSE(brang.off);
  EXPECT_TRUE(player.attack && player.brang_attack);
  EXPECT_FLOAT_EQ(brang.x, 2400);
  for (int i = 0; i < 30; i++) brang_call();
  EXPECT_FLOAT_EQ(brang.x, 2520);
  EXPECT_FLOAT_EQ(brang.y, 2400);
  EXPECT_EQ(brang.timer, 30);
  int calls = 0;
  while (!brang.off && calls < 100) {
    brang_call();
    calls++;
  }
  // Back 4 px a call until less than 16 px from the player's corner.
  EXPECT_EQ(calls, 27);
  EXPECT_FLOAT_EQ(brang.x, 2412);
  EXPECT_EQ(brang.timer, 0);
}

TEST(Boomerang, SpinsAColumnEveryTwoFrames) {
  throw_right();
  int columns[8];
  for (int& c : columns) {
    brang_call();
    c = brang.frame;
  }
  const int expected[8] = {0, 1, 1, 2, 2, 3, 3, 0};
  for (int i = 0; i < 8; i++) EXPECT_EQ(columns[i], expected[i]) << i;
}

TEST(Boomerang, HomingChasesThePlayersCurrentPosition) {
  throw_right();
  for (int i = 0; i < 30; i++) brang_call();
  player.x = 2600;  // the player walked past it, and down
  player.y = 2480;
  for (int i = 0; i < 100 && !brang.off; i++) brang_call();
  EXPECT_TRUE(brang.off);
  EXPECT_LT(std::fabs(brang.x - player.x), 16);
  EXPECT_LT(std::fabs(brang.y - player.y), 16);
}

TEST(Boomerang, FasterBoomerangsFlyFurther) {
  throw_right();
  player.brang_speed = 4;  // read afresh on every call
  for (int i = 0; i < 30; i++) brang_call();
  EXPECT_FLOAT_EQ(brang.x, 2400 + 30 * 7);
}

TEST(Boomerang, NotDrawnInTheThrowFrameThenAtTheThrowPoint) {
  auto drawn = [] {
    al_clear_to_color(al_map_rgb(0, 0, 0));
    brang.draw();
    for (int y = 100; y < 112; y++)
      for (int x = 100; x < 112; x++) {
        const harness::rgb p = harness::pixel(x, y);
        if (p.r || p.g || p.b) return true;
      }
    return false;
  };
  new_game();
  player.sprite_direction = facing_right;
  player.brang_speed = 1;
  EXPECT_FALSE(drawn());  // the frame's draw runs before its throw
  brang_call({ALLEGRO_KEY_LCTRL});
  EXPECT_TRUE(drawn());  // the next frame's draw, before its first move
}

TEST(Boomerang, HeldKeyThrowsAgainOnlyAfterARelease) {
  // Held from the throw on: caught, and stays in hand.
  throw_right();
  for (int i = 0; i < 100 && !brang.off; i++) brang_call({ALLEGRO_KEY_LCTRL});
  EXPECT_TRUE(brang.off);
  brang_call({ALLEGRO_KEY_LCTRL});
  EXPECT_TRUE(brang.off);

  // Released during the flight and held again: thrown in the call of the catch.
  throw_right();
  brang_call();
  int calls = 0;
  while (brang.timer != 0 && calls < 100) {
    brang_call({ALLEGRO_KEY_LCTRL});
    calls++;
  }
  EXPECT_EQ(calls, 29 + 27);
  EXPECT_FALSE(brang.off);  // caught and thrown again in one call
  EXPECT_FLOAT_EQ(brang.x, player.x);
}

TEST(Boomerang, AThrowDuringASwingTurnsItIntoALaunch) {
  new_game();
  harness::set_keys({ALLEGRO_KEY_SPACE});
  player.getControl();
  ASSERT_TRUE(player.attack && !player.brang_attack);
  brang_call({ALLEGRO_KEY_LCTRL});
  EXPECT_FALSE(brang.off);
  EXPECT_TRUE(player.attack && player.brang_attack);
}

// The magic's position relative to the cast point, after each move.
struct offset {
  float forward, side;
};

offset cast_and_move(int wpn_id, int facing, int moves) {
  new_game();
  inventory.wpn_id = wpn_id;
  player.sprite_direction = facing;
  magic_call({ALLEGRO_KEY_LSHIFT});
  for (int i = 0; i < moves; i++) magic_call();
  const float dx = magic.x - player.x;
  const float dy = magic.y - player.y;
  switch (facing) {
    case facing_up:
      return {-dy, dx};
    case facing_down:
      return {dy, dx};
    case facing_left:
      return {-dx, dy};
    default:
      return {dx, dy};
  }
}

TEST(Magic, SpiralAndTornadoFlyStraight) {
  const struct {
    int wpn_id, facing;
    float distance;
  } cases[] = {
      {0, facing_up, 250},
      {6, facing_left, 250},  // Spiral: 5 a move
      {2, facing_right, 100},
      {4, facing_down, 100},  // Tornado: 2 a move
  };
  for (const auto& c : cases) {
    const offset o = cast_and_move(c.wpn_id, c.facing, 50);
    EXPECT_FLOAT_EQ(o.forward, c.distance) << c.wpn_id;
    EXPECT_FLOAT_EQ(o.side, 0) << c.wpn_id;
  }
}

TEST(Magic, ZigZagKindsStepByColumn) {
  // The forward and sideways step of each move by the column it shows.
  const struct {
    int wpn_id, facing;
    float forward[4];  // beyond the 2 every kind makes (Pyramid: times speed)
    float side[4];
  } cases[] = {
      {1, facing_right, {3, 3, 0, 3}, {3, 0, 0, -3}},  // Fireballs pause on column 2
      {5, facing_up, {3, 3, 3, 0}, {3, 0, -3, 0}},     // and on column 3 going up
      {1, facing_left, {3, 3, 3, 0}, {3, 0, -3, 0}},  {5, facing_down, {3, 3, 0, 3}, {3, 0, 0, -3}},
      {3, facing_down, {1, 1, 0, 1}, {4, 0, 0, -4}},  // Pyramid Storm: 4 aside going down
      {7, facing_up, {1, 1, 1, 0}, {8, 0, -8, 0}},    // 8 in the other directions
      {3, facing_right, {1, 1, 0, 1}, {8, 0, 0, -8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wpn_id * 10 + c.facing);
    new_game();
    inventory.wpn_id = c.wpn_id;
    player.sprite_direction = c.facing;
    magic_call({ALLEGRO_KEY_LSHIFT});
    offset before{0, 0};
    for (int move = 1; move <= 50; move++) {
      const float speed_before = magic.speed;
      magic_call();
      const offset now = [&] {
        const float dx = magic.x - player.x, dy = magic.y - player.y;
        switch (c.facing) {
          case facing_up:
            return offset{-dy, dx};
          case facing_down:
            return offset{dy, dx};
          case facing_left:
            return offset{-dx, dy};
          default:
            return offset{dx, dy};
        }
      }();
      const int col = magic.frame;
      const bool pyramid = c.wpn_id == 3 || c.wpn_id == 7;
      const float extra = pyramid ? c.forward[col] * magic.speed : c.forward[col];
      EXPECT_NEAR(now.forward - before.forward, 2 + extra, 1e-3) << move;
      EXPECT_NEAR(now.side - before.side, c.side[col], 1e-3) << move;
      if (pyramid) {
        EXPECT_NEAR(magic.speed - speed_before, 0.1f, 1e-5);
      }
      before = now;
    }
    if (c.wpn_id == 3 || c.wpn_id == 7) {
      EXPECT_NEAR(magic.speed, 9.0f, 1e-4);
    }
  }
}

TEST(Magic, FiftyMovesThenGoneOnThe51stCall) {
  cast_and_move(2, facing_right, 50);
  EXPECT_FALSE(magic.off);
  EXPECT_EQ(magic.timer, 50);
  const float x = magic.x;
  magic_call();
  EXPECT_TRUE(magic.off);
  EXPECT_EQ(magic.timer, 0);
  EXPECT_FLOAT_EQ(magic.x, x);  // the ending call does not move
}

TEST(Magic, ManaDecidesTheCast) {
  new_game();
  player.mana = 0;
  magic_call({ALLEGRO_KEY_LSHIFT});
  EXPECT_TRUE(magic.off);
  EXPECT_EQ(player.mana, 0);
  player.mana = 1;  // a potion taken while the key is held: casts at once
  magic_call({ALLEGRO_KEY_LSHIFT});
  EXPECT_FALSE(magic.off);
  EXPECT_EQ(player.mana, 0);
  EXPECT_TRUE(player.attack && player.brang_attack);
  EXPECT_FLOAT_EQ(magic.speed, 4.0f);
  EXPECT_EQ(sounds("magic.wav"), 1);
}

TEST(Magic, HeldShiftWith5ManaCastsFiveTimesEvery51Frames) {
  new_game();
  std::vector<int> casts;
  for (int call = 1; call <= 400; call++) {
    const int mana = player.mana;
    magic_call({ALLEGRO_KEY_LSHIFT});
    if (player.mana < mana) casts.push_back(call);
  }
  EXPECT_EQ(casts, (std::vector<int>{1, 52, 103, 154, 205}));
  EXPECT_EQ(sounds("magic.wav"), 5);
  EXPECT_EQ(player.mana, 0);
}

TEST(Magic, AKeptPressCastsOnceWhileResting) {
  new_game();
  magic_call({ALLEGRO_KEY_LSHIFT});
  magic.off = true;  // as if the flight had ended without a call between
  magic.key_down = true;
  magic_call({ALLEGRO_KEY_LSHIFT});
  EXPECT_TRUE(magic.off);
  EXPECT_EQ(player.mana, 4);
}

TEST(Magic, SpiralShowsWhiteRedGreenBlueThreeFramesEach) {
  new_game();
  // A plain white sheet shows the tint itself.
  ALLEGRO_BITMAP* own = magic1;
  ALLEGRO_BITMAP* white = al_create_bitmap(64, 16);
  al_set_target_bitmap(white);
  al_clear_to_color(al_map_rgb(255, 255, 255));
  al_set_target_bitmap(harness::screen);
  magic1 = white;
  player.sprite_direction = facing_up;
  magic_call({ALLEGRO_KEY_LSHIFT});
  const harness::rgb colours[] = {{255, 255, 255}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
  for (int call = 1; call <= 12; call++) {
    magic_call();
    al_clear_to_color(al_map_rgb(0, 0, 0));
    magic.draw();
    const int sx = static_cast<int>(magic.x - camera.x) + 8;
    const int sy = static_cast<int>(magic.y - camera.y) + 8;
    const harness::rgb want = colours[call / 3 % 4];
    const harness::rgb got = harness::pixel(sx, sy);
    EXPECT_EQ(got.r, want.r) << call;
    EXPECT_EQ(got.g, want.g) << call;
    EXPECT_EQ(got.b, want.b) << call;
  }
  magic1 = own;
  al_destroy_bitmap(white);
}

TEST(Magic, AnUnknownSwordDrawsNothingButStillFlies) {
  new_game();
  inventory.wpn_id = 12;  // only a hand-edited save game
  player.sprite_direction = facing_right;
  magic_call({ALLEGRO_KEY_LSHIFT});
  magic_call();
  EXPECT_FLOAT_EQ(magic.x, 2402);
  al_clear_to_color(al_map_rgb(0, 0, 0));
  magic.draw();
  for (int y = 100; y < 116; y++)
    for (int x = 100; x < 120; x++) {
      const harness::rgb p = harness::pixel(x, y);
      ASSERT_EQ(p.r + p.g + p.b, 0);
    }
}

}  // namespace
