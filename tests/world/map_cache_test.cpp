// The cached map must look exactly like the map drawn cell by cell: whole
// frames, every pixel, on several floors, camera places and a walk across
// chunk borders; and a changed map must never show its old picture.
#include "world/map_cache.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>
#include <gtest/gtest.h>

#include <vector>

#include "harness/harness.h"
#include "player/obj_player.h"
#include "shell/assets.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"
#include "world/obj_camera.h"
#include "world/world_globals.h"
#include "world_fixture.h"

namespace {

using harness::picture;

picture grab() { return harness::grab(harness::screen); }

// First differing pixel as "x,y", or "" when the pictures are equal.
std::string first_difference(const picture& a, const picture& b) {
  for (int i = 0; i < 480 * 270; i++)
    if (a[i] != b[i]) return std::to_string(i % 480) + "," + std::to_string(i / 480);
  return "";
}

struct cache_switch {
  explicit cache_switch(bool on) { map_cache.enabled = on; }
  ~cache_switch() { map_cache.enabled = true; }
};

// A playing game on `floor`, carved from `seed`, the player at tile (tx, ty).
void playing(int floor, long seed, int tx, int ty) {
  harness::clock_now = seed;
  harness::start_game();
  _floor = floor;
  clear_map_window();
  coordinate = {150, 150};
  app.generate__floor();
  scene = scene_game;
  player.x = 16.0f * tx;
  player.y = 16.0f * ty;
  camera.x = player.x - 240;
  camera.y = player.y - 135;
}

// `n` whole frames from the same start, walking by `keys`.
std::vector<picture> frames(bool cached, int floor, long seed, int tx, int ty,
                            std::initializer_list<int> keys, int n) {
  cache_switch sw(cached);
  playing(floor, seed, tx, ty);
  harness::hold(keys);
  std::vector<picture> out;
  for (int i = 0; i < n; i++) {
    harness::frame();
    out.push_back(grab());
  }
  return out;
}

TEST(MapCache, WholeFramesMatchTheCellByCellMap) {
  const struct {
    int floor;
    long seed;
    int tx, ty;  // the player's start tile
    std::initializer_list<int> keys;
  } cases[] = {
      {1, 1000000, 150, 150, {}},
      {3, 1000123, 150, 150, {ALLEGRO_KEY_RIGHT}},  // the camera crosses chunk borders
      {5, 1000777, 150, 150, {ALLEGRO_KEY_DOWN, ALLEGRO_KEY_LEFT}},
      {9, 1000042, 150, 150, {ALLEGRO_KEY_UP}},
      {10, 1000999, 150, 150, {ALLEGRO_KEY_LEFT}},  // the darkest tint, eyes and flames
  };
  for (const auto& c : cases) {
    const auto cached = frames(true, c.floor, c.seed, c.tx, c.ty, c.keys, 90);
    const auto plain = frames(false, c.floor, c.seed, c.tx, c.ty, c.keys, 90);
    for (size_t f = 0; f < cached.size(); f++)
      ASSERT_EQ(first_difference(cached[f], plain[f]), "") << "floor " << c.floor << " frame " << f;
  }
}

// The map alone, with the game's sheet and with flat colours that tell every
// piece apart, at camera places all over the window, its edges included (the
// pieces above row 0, the last column 300). With a tint, the cached map is
// drawn with it laid on and the plain one gets the scene's rectangle over it,
// also where the view holds no map at all (past the window, all rock).
void expect_map_matches(const char* what, ALLEGRO_COLOR tint = {0, 0, 0, 0}) {
  const int places[] = {0, 8, 240, 250, 256, 500, 1024, 2160, 2265, 2400, 3000, 4500, 4816};
  for (int x : places)
    for (int y : places) {
      picture pics[2];
      for (bool on : {true, false}) {
        cache_switch sw(on);
        camera.x = static_cast<float>(x);
        camera.y = static_cast<float>(y);
        al_clear_to_color(al_map_rgb(0, 0, 0));
        map_cache.tint = tint;
        app.draw_map_and_collide(keldrum1);
        map_cache.tint = {0, 0, 0, 0};
        if (tint.a > 0 && !map_cache.tint_drawn) al_draw_filled_rectangle(0, 0, 480, 270, tint);
        pics[on] = grab();
      }
      ASSERT_EQ(first_difference(pics[1], pics[0]), "") << what << " camera " << x << "," << y;
    }
}

// Sparse lone ground tiles all over the window (about one in eight), its
// corners included: pieces drawn above and below a rock tile stay visible
// there, also where they cross from one chunk into the next.
void sparse_map() {
  world_fixture::blank_map();
  unsigned seed = 12345;
  for (int x = 0; x <= map_window; x++)
    for (int y = 0; y <= map_window; y++) {
      seed = seed * 1103515245u + 12345u;
      if ((seed >> 16) % 8 == 0) keldrum[x][y] = tile_walkable;
    }
  keldrum[0][0] = keldrum[map_window][map_window] = tile_walkable;
}

TEST(MapCache, MapMatchesAtEveryCameraPlace) {
  playing(6, 1000555, 150, 150);
  expect_map_matches("floor 6");
  ALLEGRO_BITMAP* saved = keldrum1;
  keldrum1 = world_fixture::flat_sheet();
  expect_map_matches("floor 6, flat sheet");
  sparse_map();
  expect_map_matches("sparse map, flat sheet");
  keldrum1 = saved;
  expect_map_matches("sparse map");
  expect_map_matches("sparse map, tinted", al_map_rgba_f(0.1f, 0, 0.1f, 0.5f));
  world_fixture::blank_map();  // all rock: only the tint is seen
  expect_map_matches("all rock, tinted", al_map_rgba_f(0, 0, 0, 0.75f));
}

TEST(MapCache, ChangedMapIsDrawnAnew) {
  playing(2, 1000321, 150, 150);
  camera.x = 2160;
  camera.y = 2265;
  app.draw_map_and_collide(keldrum1);  // the chunks in view are built
  const picture before = grab();
  for (int x = 140; x <= 160; x++)
    for (int y = 140; y <= 160; y++) keldrum[x][y] ^= 1;  // not through a floor change
  al_clear_to_color(al_map_rgb(0, 0, 0));
  app.draw_map_and_collide(keldrum1);
  const picture cached = grab();
  {
    cache_switch off(false);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    app.draw_map_and_collide(keldrum1);
  }
  EXPECT_NE(first_difference(before, cached), "");
  EXPECT_EQ(first_difference(cached, grab()), "");
}

TEST(MapCache, FloorChangeDropsEveryChunk) {
  playing(4, 1000888, 150, 150);
  app.draw_map_and_collide(keldrum1);
  EXPECT_GT(map_cache.live, 0);
  clear_map_window();
  EXPECT_EQ(map_cache.live, 0);
  for (auto& row : map_cache.grid)
    for (auto& c : row) EXPECT_EQ(c.bitmap, nullptr);
}

}  // namespace
