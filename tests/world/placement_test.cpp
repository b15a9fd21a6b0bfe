// The floor's placement order and the free-tile search.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "harness/harness.h"
#include "objects/exploder.h"
#include "objects/item_brick.h"
#include "objects/item_key.h"
#include "objects/item_traps.h"
#include "objects/obj_enemy_bat.h"
#include "objects/obj_enemy_eye.h"
#include "objects/obj_enemy_mage.h"
#include "objects/obj_enemy_slime.h"
#include "objects/obj_firestorm.h"
#include "objects/obj_item_1.h"
#include "objects/obj_item_2.h"
#include "objects/obj_teleport.h"
#include "platform/rng.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"
#include "world/find_free_tile.h"
#include "world/world_globals.h"
#include "world_fixture.h"

namespace {

using world_fixture::blank_map;
using world_fixture::marked_tiles;
using world_fixture::placed_tiles;

constexpr int placed_per_floor = 604;

// A floor as the start-up makes it, from the given clock second.
void generate_at(std::time_t second) {
  harness::reset();
  blank_map();
  harness::clock_now = second;
  app.generate__floor();
}

TEST(Placement, EveryPlacedObjectMarksOneGroundTileInsideTheWindow) {
  generate_at(1000000);
  EXPECT_EQ(marked_tiles(), placed_per_floor);
  for (int x = 0; x < map_size; x++)
    for (int y = 0; y < map_size; y++)
      if (itempos[x][y]) {
        ASSERT_EQ(keldrum[x][y], tile_walkable) << x << ", " << y;
        ASSERT_TRUE(x >= 1 && x <= map_window && y >= 1 && y <= map_window) << x << ", " << y;
      }
}

TEST(Placement, SameClockSecondGivesTheSameFloorInEveryPosition) {
  generate_at(1700000000);
  const auto tiles = placed_tiles();
  std::vector<unsigned char> map(&keldrum[0][0], &keldrum[0][0] + sizeof keldrum);
  std::vector<float> flames;
  for (const auto& f : fires) flames.insert(flames.end(), {f.x, f.y});
  const int next_draw = rng_next();  // the stream after the floor follows too

  generate_at(1700000000);
  EXPECT_EQ(placed_tiles(), tiles);
  EXPECT_EQ(std::memcmp(map.data(), keldrum, sizeof keldrum), 0);
  std::vector<float> flames2;
  for (const auto& f : fires) flames2.insert(flames2.end(), {f.x, f.y});
  EXPECT_EQ(flames2, flames);
  EXPECT_EQ(rng_next(), next_draw);
}

TEST(Placement, FlamesStartTwoPerRowAt54nMinus270) {
  generate_at(1000000);
  for (int n = 1; n <= 8; n++)
    for (int e : {2 * n - 2, 2 * n - 1}) {
      EXPECT_EQ(fires[e].y, 54.0f * n - 270) << "flame " << e;
      EXPECT_GE(fires[e].x, 0);
      EXPECT_LE(fires[e].x, 463);
    }
}

TEST(Placement, PositionsAreWholeTilesOrTheirMultiplesOf16) {
  generate_at(1000000);
  auto whole = [](float v, int scale) {
    return v == static_cast<float>(static_cast<int>(v)) && static_cast<int>(v) % scale == 0 &&
           v >= scale && v <= scale * map_window;
  };
  std::vector<std::pair<float, float>> pixels = {
      {item1.x, item1.y}, {item2.x, item2.y}, {teleport.x, teleport.y}};
  for (const auto& m : slimes) pixels.emplace_back(m.x, m.y);
  for (const auto& m : bats) pixels.emplace_back(m.x, m.y);
  for (const auto& m : mages) pixels.emplace_back(m.x, m.y);
  for (const auto& m : eyes) pixels.emplace_back(m.x, m.y);
  for (const auto& [x, y] : pixels) EXPECT_TRUE(whole(x, 16) && whole(y, 16)) << x << ", " << y;
  std::vector<std::pair<float, float>> tiles;
  for (const auto& o : bricks) tiles.emplace_back(o.x, o.y);
  for (const auto& o : bombs) tiles.emplace_back(o.x, o.y);
  for (const auto& o : traps) tiles.emplace_back(o.x, o.y);
  for (const auto& o : keys) tiles.emplace_back(o.x, o.y);
  for (const auto& [x, y] : tiles) EXPECT_TRUE(whole(x, 1) && whole(y, 1)) << x << ", " << y;
}

// Over many clock seconds: every generation ends, every object stands on
// ground inside the window, and no two share a tile.
TEST(Placement, PropertyOverManySeconds) {
  for (std::time_t s = 1600000000; s < 1600000000 + 300; s++) {
    generate_at(s);
    std::set<std::pair<int, int>> seen;
    for (const auto& t : placed_tiles()) {
      ASSERT_TRUE(t.first >= 1 && t.first <= map_window && t.second >= 1 && t.second <= map_window)
          << "second " << s;
      ASSERT_EQ(keldrum[t.first][t.second], tile_walkable) << "second " << s;
      ASSERT_TRUE(itempos[t.first][t.second]) << "second " << s;
      ASSERT_TRUE(seen.insert(t).second) << "two objects on one tile, second " << s;
    }
    ASSERT_EQ(marked_tiles(), placed_per_floor) << "second " << s;
  }
}

// A digest of every object's position, exactly as stored (tiles or pixels),
// in the order the floor places them, the flames' draws between the eyes as
// the generation makes them: any change to the placement order, the free-tile
// search or the generator's stream shows here at once.
struct placement_digest {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a over the bytes of each value
  void add(float v) {
    const auto bits = std::bit_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; i++) h = (h ^ (bits >> (8 * i) & 0xff)) * 1099511628211ull;
  }
  template <class T>
  void add(const T& o) {
    add(o.x);
    add(o.y);
  }
  template <class T, int N>
  void add_pool(const T (&pool)[N]) {
    for (const T& o : pool) add(o);
  }
};

std::uint64_t placement_digest_of_floor() {
  placement_digest d;
  d.add(item1);
  d.add(item2);
  d.add(teleport);
  d.add_pool(bricks);
  d.add_pool(bombs);
  d.add_pool(traps);
  d.add_pool(keys);
  d.add_pool(slimes);
  d.add_pool(bats);
  d.add_pool(mages);
  for (int n = 0; n < eyes_pool; n++) {
    d.add(fires[2 * n]);
    d.add(fires[2 * n + 1]);
    d.add(eyes[n]);
  }
  return d.h;
}

// The floors of a few clock seconds: the objects' digest and the generator's
// next draw after the floor. The values were taken from this implementation
// (the carving's own catalogue is in carving_test.cpp); a deliberate change
// must renew them.
TEST(Placement, SeedCatalogue) {
  const struct {
    std::time_t second;
    std::uint64_t digest;
    int next_draw;
  } catalogue[] = {
      {1000000, 0x33fbc948b62ec467ull, 7293},
      {1700000000, 0xa382ed032f1a419full, 14729},
      {2000000001, 0xde0611654eea517eull, 12102},
  };
  for (const auto& e : catalogue) {
    generate_at(e.second);
    EXPECT_EQ(placement_digest_of_floor(), e.digest) << "second " << e.second;
    EXPECT_EQ(rng_next(), e.next_draw) << "second " << e.second;
  }
}

TEST(FreeTile, TakesTheFirstFreeGroundTileOfItsSeedRun) {
  blank_map();
  // Only one ground tile: the search walks seeds until it draws that tile.
  keldrum[7][9] = tile_walkable;
  float x = -1, y = -1;
  find_free_tile(0, x, y, tile_units::pixels);
  ASSERT_FALSE(placement_failed);
  EXPECT_EQ(x, 16.0f * 7);
  EXPECT_EQ(y, 16.0f * 9);
  EXPECT_TRUE(itempos[7][9]);
  // The generator continues from srand(accepted seed) and its two draws.
  const int after = rng_next();
  int seed = 0;
  for (;; seed++) {
    rng_seed(seed);
    if (rng_next() % 300 + 1 == 7 && rng_next() % 300 + 1 == 9) break;
  }
  EXPECT_EQ(after, rng_next());
}

TEST(FreeTile, GivesUpAtItsBoundAndLeavesThePositionAlone) {
  blank_map();
  keldrum[7][9] = tile_walkable;
  itempos[7][9] = true;  // no free ground at all
  float x = 3, y = 4;
  find_free_tile(0, x, y, tile_units::tiles);
  EXPECT_TRUE(placement_failed);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 4);
  placement_failed = false;
}

// A floor without free ground for its objects ends anyway: it is carved and
// placed again from the generator's stream, not from the same clock second.
TEST(FreeTile, FullFloorIsGeneratedAgainAndEnds) {
  harness::reset();
  blank_map();
  for (int x = 0; x <= map_window; x++)
    for (int y = 0; y <= map_window; y++) itempos[x][y] = true;
  harness::clock_now = 1000000;
  app.generate__floor();
  EXPECT_FALSE(placement_failed);
  EXPECT_EQ(marked_tiles(), placed_per_floor);
  EXPECT_EQ(keldrum[150][150], tile_walkable);
  const auto retried = placed_tiles();

  generate_at(1000000);  // the same second on a clear window
  EXPECT_NE(placed_tiles(), retried);
}

}  // namespace
