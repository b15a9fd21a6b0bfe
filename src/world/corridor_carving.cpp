#include "shell/obj_main.h"
#include "world/world_globals.h"

namespace {

// The eight carving actions, in the order the passes test them.
enum carve : int {
  carve_up3,
  carve_right3,
  carve_left3,
  carve_down3,
  carve_down5_right,
  carve_up5_left,
  carve_up5_right,
  carve_down5_left,
  carve_count
};

// One straight corridor from the cursor. A vertical one (dy = +-1) is
// 2 * half + 1 columns wide; a horizontal one (dx = +-1) is three rows high,
// its body on rows y-2..y while the tile column behind its start covers
// y-1..y+1. Afterwards the cursor moves 5 tiles along and `shift` columns
// sideways.
struct carve_action {
  int dx, dy;
  int half;
  int shift;
};

constexpr carve_action actions[carve_count] = {
    {0, -1, 1, 0},   // carve_up3
    {1, 0, 1, 0},    // carve_right3
    {-1, 0, 1, 0},   // carve_left3
    {0, 1, 1, 0},    // carve_down3
    {0, 1, 2, 2},    // carve_down5_right
    {0, -1, 2, -2},  // carve_up5_left
    {0, -1, 2, 2},   // carve_up5_right
    {0, 1, 2, -2},   // carve_down5_left
};

// The code that triggers action k in each of the three passes; each row is a
// permutation of 1..8, so every code fires exactly one action per pass.
constexpr int pass_table[3][carve_count] = {
    {1, 2, 3, 4, 5, 6, 7, 8},
    {4, 3, 6, 5, 1, 2, 8, 7},
    {3, 6, 5, 8, 4, 7, 1, 2},
};

constexpr int body_length = 7;  // tiles of a corridor's body; the cursor moves 5
constexpr int cursor_step = 5;

// The cursor is never held within bounds, so a corridor may run off the grid:
// such tiles are simply not written.
void make_ground(int x, int y) {
  if (x >= 0 && x < map_size && y >= 0 && y < map_size) keldrum[x][y] = tile_walkable;
}

void perform(const carve_action& a) {
  const int x = coordinate.x, y = coordinate.y;
  if (a.dy != 0) {
    for (int cx = x - a.half; cx <= x + a.half; cx++) {
      make_ground(cx, y - a.dy);  // the row behind the start
      for (int c = 0; c < body_length; c++) make_ground(cx, y + a.dy * c);
    }
    coordinate.y += cursor_step * a.dy;
  } else {
    for (int r = -1; r <= 1; r++) make_ground(x - a.dx, y + r);  // the column behind
    for (int c = 0; c < body_length; c++)
      for (int cy = y - 2; cy <= y; cy++) make_ground(x + a.dx * c, cy);
    coordinate.x += cursor_step * a.dx;
  }
  coordinate.x += a.shift;
}

}  // namespace

void obj_main::generate_keldrum() {
  for (const auto& number : pass_table)
    for (int i = 0; i < gen_code_length; i++)
      for (int k = 0; k < carve_count; k++)
        if (gen_code[i] == number[k]) perform(actions[k]);
}
