// The bat: its chase range, the upper floors' shove, its animation and its
// death animation.
#include <vector>

#include "monster_fixture.h"

// The limit is on the straight-line distance, not on each axis: (60, 80) is exactly 100 away and
// the bat stays, (60, 79) is about 99.2 and it moves.
TEST_F(monsters, bat_chases_only_below_one_hundred_pixels) {
  struct range_case {
    float dx, dy;
    bool chases;
  } cases[] = {{100, 0, false}, {99, 0, true},    {60, 80, false},
               {60, 79, true},  {-100, 0, false}, {0, -99, true}};
  for (const range_case& c : cases) {
    obj_enemy_bat& b = put(bats[0], 200 + c.dx, 120 + c.dy);
    b.events();
    const bool moved = b.x != 200 + c.dx || b.y != 120 + c.dy;
    EXPECT_EQ(moved, c.chases) << c.dx << ", " << c.dy;
  }
}

TEST_F(monsters, bat_from_the_left_stops_touching_below_floor_five_and_shoves_from_it) {
  for (int f : {2, 4, 5, 9}) {
    _floor = f;
    // Put back for each floor, because the shoves of the floor before have moved the player.
    player.x = 200, player.y = 120;
    obj_enemy_bat& b = put(bats[0], 170, 120);
    std::vector<int> shoves;
    for (int n = 1; n <= 60; n++) {
      const float before = player.x;
      b.events();
      if (player.x != before) {
        EXPECT_EQ(player.x, before + 2) << "floor " << f;
        shoves.push_back(n);
      }
    }
    if (f < 5) {
      EXPECT_TRUE(shoves.empty()) << "floor " << f;
      EXPECT_EQ(b.x, 184) << "its box touches the player's";
    } else {
      // Without this minimum an empty list would pass the spacing loop unchecked; at one shove
      // every third frame, 60 frames leave room for 20.
      ASSERT_GE(shoves.size(), 10u) << "floor " << f;
      for (std::size_t i = 1; i < shoves.size(); i++)
        EXPECT_EQ(shoves[i] - shoves[i - 1], 3) << "every third frame, floor " << f;
    }
  }
}

// The bat ends 16 px to the right of the player's corner, the mirror of 184 on the left. Floor 7
// lies between 5 and 9, where a bat from the left does shove.
TEST_F(monsters, bat_from_the_right_stops_touching_on_every_floor) {
  _floor = 7;
  obj_enemy_bat& b = put(bats[0], 260, 120);
  for (int n = 0; n < 80; n++) b.events();
  EXPECT_EQ(b.x, 216);
  EXPECT_EQ(player.x, 200);
}

TEST_F(monsters, bat_columns_show_eleven_frames_then_nine_from_floor_eight) {
  for (auto [f, length] : {std::pair{1, 11}, {7, 11}, {8, 9}, {10, 9}}) {
    _floor = f;
    obj_enemy_bat& b = put(bats[0], 400, 20);  // out of range: it hovers
    std::vector<int> changes;
    int last = b.frame2;
    // On floor 8 the changes fall on calls 9, 18, 27 and 36, the fourth returning to column 0. The
    // one call beyond them catches a change that follows too soon.
    for (int n = 1; n <= 4 * length + 1; n++) {
      b.events();
      if (b.frame2 != last) changes.push_back(n), last = b.frame2;
    }
    EXPECT_EQ(changes, (std::vector<int>{length, 2 * length, 3 * length, 4 * length}))
        << "floor " << f;
    EXPECT_EQ(b.frame2, 0) << "back to the first column";
  }
}

TEST_F(monsters, dying_bat_animates_sixteen_frames_in_view_or_not) {
  obj_enemy_bat& b = put(bats[0], 400, 20, 0);
  std::vector<int> columns;
  // The cap of 20 ends the loop if the animation sticks. Once `destroyed` is set only `draw` is
  // called, so from then on `draw` alone has to advance the columns.
  for (int n = 0; n < 20 && b.frame <= 3; n++) {
    if (!b.destroyed) b.events();
    b.draw();
    columns.push_back(b.frame);
    if (n == 5) b.x = -1000;  // leaving the view does not stop it
  }
  EXPECT_EQ(columns, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4}));
}

TEST_F(monsters, bat_placement_sets_tier_and_keeps_the_counters) {
  harness::start_game();
  _floor = 4;
  // Stale values are planted first, to show which ones a new placement overwrites and that
  // `change_frame2` survives it.
  bats[3].change_frame2 = 7;
  bats[3].destroyed = true;
  bats[3].frame = 4;
  bats[3].generate_location();
  EXPECT_EQ(bats[3].hp, 320);
  EXPECT_EQ(bats[3].damaged_frame, 5);
  EXPECT_FALSE(bats[3].destroyed);
  EXPECT_EQ(bats[3].frame, 0);
  EXPECT_EQ(bats[3].change_frame2, 7);
  EXPECT_EQ(static_cast<int>(bats[3].x) % 16, 0);
}
