#pragma once
// The shared placement of every placed object, in two steps so that each
// class sets its own fields between them, as the draws require:
//   int seed = free_tile_seed();   // drawn before the fields are set
//   ...set the class's fields...
//   find_free_tile(seed, x, y, units);
int free_tile_seed();

enum class tile_units { tiles, pixels };
// Takes a free walkable tile in columns and rows 1..300, marks it in itempos
// and stores it in (x, y) in the object's units.
void find_free_tile(int seed, float& x, float& y, tile_units units);
