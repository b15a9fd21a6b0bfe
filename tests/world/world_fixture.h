#pragma once
// Small hand-made maps and the collected positions of a floor's objects.
#include <allegro5/allegro.h>

#include <utility>
#include <vector>

#include "world/world_globals.h"

namespace world_fixture {

// All rock, no marks, cursor at the start tile: the state before a floor.
inline void blank_map() {
  reset_world_globals();
  coordinate = {150, 150};
}

// Makes the tiles of columns x0..x1 and rows y0..y1 ground.
inline void ground_rect(int x0, int y0, int x1, int y1) {
  for (int x = x0; x <= x1; x++)
    for (int y = y0; y <= y1; y++) keldrum[x][y] = tile_walkable;
}

inline int marked_tiles() {
  int n = 0;
  for (int x = 0; x < map_size; x++)
    for (int y = 0; y < map_size; y++) n += itempos[x][y];
  return n;
}

// Every placed object's tile (column, row), in placement order.
std::vector<std::pair<int, int>> placed_tiles();

// A 64 x 16 tile sheet whose four cells are flat colours, so the drawn
// pieces can be told apart by one pixel.
ALLEGRO_BITMAP* flat_sheet();
constexpr unsigned char cell_red[4] = {200, 0, 0, 255};
constexpr unsigned char cell_green[4] = {0, 200, 0, 255};
constexpr unsigned char cell_blue[4] = {0, 0, 200, 255};

}  // namespace world_fixture
