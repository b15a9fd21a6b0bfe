// The code list and the corridor carving.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>

#include "harness/harness.h"
#include "platform/rng.h"
#include "shell/obj_main.h"
#include "world/world_globals.h"
#include "world_fixture.h"

namespace {

using world_fixture::blank_map;

std::set<int> ground_columns_of_row(int y) {
  std::set<int> cols;
  for (int x = 0; x < map_size; x++)
    if (keldrum[x][y] == tile_walkable) cols.insert(x);
  return cols;
}

std::set<int> run(int from, int to) {
  std::set<int> s;
  for (int x = from; x <= to; x++) s.insert(x);
  return s;
}

std::set<int> join(std::initializer_list<std::set<int>> parts) {
  std::set<int> s;
  for (const auto& p : parts) s.insert(p.begin(), p.end());
  return s;
}

TEST(Carving, SixtyOnesClimbThenRunDownRightThenUpRight) {
  blank_map();
  std::fill(std::begin(gen_code), std::end(gen_code), 1);
  app.generate_keldrum();
  // Pass 0 climbs 300 rows in columns 149..151 (rows below 0 unwritten),
  // pass 1 runs 5 wide down and right from (150, -150), pass 2 up and right
  // from (270, 150).
  EXPECT_EQ(coordinate.x, 390);
  EXPECT_EQ(coordinate.y, -150);
  EXPECT_EQ(ground_columns_of_row(0), join({run(149, 151), run(206, 212), run(326, 332)}));
  EXPECT_EQ(ground_columns_of_row(100), join({run(149, 151), run(246, 252), run(286, 292)}));
  EXPECT_EQ(ground_columns_of_row(151), join({run(149, 151), run(266, 272)}));
  EXPECT_TRUE(ground_columns_of_row(152).empty());
}

TEST(Carving, OneCodeCutsOneCorridorPerPassWithTheTabledShapes) {
  blank_map();
  std::fill(std::begin(gen_code), std::end(gen_code), 0);  // 0 fires no action
  gen_code[0] = 2;  // carve_right3, then carve_up5_left, then carve_down5_left
  app.generate_keldrum();
  struct rect {
    int x0, y0, x1, y1;
  };
  const rect expected[] = {
      {149, 149, 149, 151}, {150, 148, 156, 150},  // right3 from (150, 150): behind, body
      {153, 151, 157, 151}, {153, 144, 157, 150},  // up5_left from (155, 150)
      {151, 144, 155, 144}, {151, 145, 155, 151},  // down5_left from (153, 145)
  };
  for (int x = 0; x <= map_window; x++)
    for (int y = 0; y <= map_window; y++) {
      bool inside = false;
      for (const rect& r : expected) inside |= x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1;
      ASSERT_EQ(keldrum[x][y] == tile_walkable, inside) << "tile " << x << ", " << y;
    }
  EXPECT_EQ(coordinate.x, 151);
  EXPECT_EQ(coordinate.y, 150);
}

TEST(Carving, StartTileIsGroundAfterAnyCarving) {
  for (unsigned s = 0; s < 300; s++) {
    blank_map();
    rng_seed(s);
    draw_gen_code();
    for (int c : gen_code) ASSERT_TRUE(c >= 1 && c <= 8);
    app.generate_keldrum();
    ASSERT_EQ(keldrum[150][150], tile_walkable) << "seed " << s;
  }
}

TEST(Carving, CodeListFollowsTheClockSecond) {
  harness::clock_now = 1234567;
  app.generate_gencode();
  int first[gen_code_length];
  std::copy(std::begin(gen_code), std::end(gen_code), first);
  app.generate_gencode();
  EXPECT_TRUE(std::equal(std::begin(gen_code), std::end(gen_code), first));
  harness::clock_now = 1234568;
  app.generate_gencode();
  EXPECT_FALSE(std::equal(std::begin(gen_code), std::end(gen_code), first));
}

// A digest of the carved window per clock second: any change to the code
// list, the generator or the carving shows here at once. The values were
// taken from this implementation; a deliberate change must renew them.
std::uint64_t window_digest() {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (int x = 0; x <= map_window; x++)
    for (int y = 0; y <= map_window; y++) h = (h ^ keldrum[x][y]) * 1099511628211ull;
  return h;
}

TEST(Carving, SeedCatalogue) {
  struct entry {
    std::time_t second;
    int ground;
    std::uint64_t digest;
  };
  const entry catalogue[] = {
      {1000000, 1806, 0x0065acc2be7ae6a7ull},
      {1700000000, 1778, 0x3ce4da0ee9271879ull},
      {2000000001, 2085, 0xc977dc0354d628bcull},
  };
  for (const entry& e : catalogue) {
    blank_map();
    harness::clock_now = e.second;
    app.generate_gencode();
    app.generate_keldrum();
    int ground = 0;
    for (int x = 0; x <= map_window; x++)
      for (int y = 0; y <= map_window; y++) ground += keldrum[x][y];
    EXPECT_EQ(ground, e.ground) << "second " << e.second;
    EXPECT_EQ(window_digest(), e.digest) << "second " << e.second;
  }
}

}  // namespace
