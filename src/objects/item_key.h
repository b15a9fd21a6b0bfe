#pragma once
// A key of the teleporter.
#include "shell/floors.h"

class item_key {
 public:
  float x;         // tile column, 1..300 once placed
  float y;         // tile row
  bool destroyed;  // taken
  void generate_location();
  void draw();
  void events();
};

constexpr int keys_pool = floor_keys;
extern item_key keys[keys_pool];
