#pragma once
// What a facing means as a move: the one table the boomerang's flight, the
// sword magic's path and the knock-back read.
#include "shell/shell_globals.h"

struct facing_step {
  int dx, dy;
};
constexpr facing_step facing_steps[4] = {
    {0, 1},   // facing_down
    {0, -1},  // facing_up
    {1, 0},   // facing_right
    {-1, 0},  // facing_left
};
static_assert(facing_down == 0 && facing_up == 1 && facing_right == 2 && facing_left == 3);

// Moves (x, y) by d along the facing; only the axis of the facing changes,
// and a facing outside the four leaves both alone.
inline void step_along(int facing, float& x, float& y, float d) {
  if (facing < 0 || facing > 3) return;
  const facing_step& s = facing_steps[facing];
  if (s.dx != 0) x += static_cast<float>(s.dx) * d;
  if (s.dy != 0) y += static_cast<float>(s.dy) * d;
}
