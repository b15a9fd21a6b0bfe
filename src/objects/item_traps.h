#pragma once
// A trap: harmless and raised in turn.
class item_traps {
 public:
  float x;           // tile column, 1..300 once placed
  float y;           // tile row
  int change_frame;  // towards the next switch
  int frame;         // 0 harmless, 1 raised
  void generate_location();
  void draw();
  void events();
};

constexpr int traps_pool = 100;
extern item_traps traps[traps_pool];
