#pragma once
// The tile map of the floor, its occupancy grid, the carving's code list and
// the carving cursor. Indexed [column][row] in tiles of 16 x 16 pixels.
constexpr int map_size = 999;     // the grid's side
constexpr int map_window = 300;   // drawing, collision and clearing use 0..300, placement 1..300
constexpr unsigned char tile_solid = 0;
constexpr unsigned char tile_walkable = 1;

struct point {
  int x;
  int y;
};

extern unsigned char keldrum[map_size][map_size];  // 0 rock, 1 ground
extern bool itempos[map_size][map_size];           // a placed object took this tile
extern int gen_code[60];                           // the floor's carving codes, 1..8
extern point coordinate;                           // the carving cursor, in tiles

void reset_world_globals();
