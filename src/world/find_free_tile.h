#pragma once
// The shared placement of every placed object, in two steps so that each
// class sets its own fields between them, as the draws require:
//   int seed = free_tile_seed();   // drawn before the fields are set
//   ...set the class's fields...
//   find_free_tile(seed, x, y, units);
int free_tile_seed();

enum class tile_units { tiles, pixels };

// Attempts before a placement gives up. No ordinary floor comes near it (a
// placement needs about 90,000 / free tiles attempts, a few hundred at worst),
// so it only ends the search on a floor with too little ground, which the
// floor generation then carves again.
constexpr long find_free_tile_bound = 2000000;

// Takes a free walkable tile in columns and rows 1..300, marks it in itempos
// and stores it in (x, y) in the object's units. When the bound is reached it
// sets placement_failed and leaves (x, y) as they were; once that is set,
// later calls do nothing until the floor is generated again.
void find_free_tile(int seed, float& x, float& y, tile_units units);

// The floor generation takes a compact copy of the free ground once its
// carving is done, and find_free_tile keeps it current while the objects are
// placed; nothing else may change keldrum or itempos until it is dropped.
// Without it, each call copies the grids as they stand.
void free_set_take();
void free_set_drop();
