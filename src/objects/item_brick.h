#pragma once
// A brick: solid while intact, broken by weapons and blasts.
class item_brick {
 public:
  float x;         // tile column, 1..300 once placed
  float y;         // tile row
  bool destroyed;  // false intact, true broken
  int change_frame;
  int frame;  // breaking step, 0 at placement, 6 gone
  void generate_location();
  void draw();
  void events();
};

constexpr int bricks_pool = 200;
extern item_brick bricks[bricks_pool];
