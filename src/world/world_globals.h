#pragma once
// The tile map of the floor, its occupancy grid, the carving's code list and
// the carving cursor. Indexed [column][row] in tiles of 16 x 16 pixels.
constexpr int map_size = 999;    // the grid's side
constexpr int map_window = 300;  // drawing, collision and clearing use 0..300, placement 1..300
constexpr unsigned char tile_solid = 0;
constexpr unsigned char tile_walkable = 1;
constexpr int gen_code_length = 60;  // codes drawn per floor

struct point {
  int x;
  int y;
};

extern unsigned char keldrum[map_size][map_size];  // 0 rock, 1 ground
extern bool itempos[map_size][map_size];           // a placed object took this tile
extern int gen_code[gen_code_length];              // the floor's carving codes, 1..8
extern point coordinate;                           // the carving cursor, in tiles

// The 60 codes drawn from the generator as it stands (generate_gencode seeds
// it from the clock first).
void draw_gen_code();

// Set by find_free_tile when a placement gives up; generate__floor then
// carves and places the whole floor again.
extern bool placement_failed;

// Rock and no marks over the window 0..300 of both grids.
void clear_map_window();

void reset_world_globals();
