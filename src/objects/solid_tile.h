#pragma once
// The rules a bomb and a brick share: a solid 16 x 16 tile on the tile grid
// that the player and the slimes cannot enter and that weapons set off.

// The parts of a bomb or brick that the shared rules read and write; each
// lends its own fields for the call.
struct solid_tile {
  float& x;  // tile column
  float& y;  // tile row
  bool& destroyed;
  int& change_frame;
  int& frame;
};

// Placement on a free tile, whole and at step 0; change_frame carries over
// from the last floor on purpose.
void solid_tile_place(solid_tile t);

// One frame of a whole tile at world (wx, wy): it pushes the player and the
// slimes out, and a boomerang (resting or flying) or a flying magic sets it off.
void solid_tile_block(solid_tile t, float wx, float wy);

// One frame of the set-off animation: a step each `pace` + 1 frames, up to 6.
void solid_tile_step(solid_tile t, int pace);

// The sword on the tile at world (wx, wy). With `any_attack` a running throw
// or cast counts like a swing.
void solid_tile_swing(solid_tile t, float wx, float wy, bool any_attack);
