#pragma once
// A bomb: solid while armed, set off by weapons and blasts, explodes in chains.
class exploder {
 public:
  float x;           // tile column, 1..300 once placed
  float y;           // tile row
  bool destroyed;    // false armed, true triggered
  int change_frame;  // towards the next explosion step
  int frame;         // explosion step, 0 at placement, 5 spent
  void generate_location();
  void draw();
  void events();
};

constexpr int bombs_pool = 200;
extern exploder bombs[bombs_pool];
