#include "world/push_out.h"

// Each step reads what the steps before it wrote; the overlap is not tested
// again between them.
void push_out(float& mx, float& my, float sx, float sy) {
  if (my == sy + 14) my += 2;      // entered from below
  if (my + 16 == sy + 2) my -= 2;  // from above
  if (mx == sx + 14) mx += 2;      // from the right
  if (mx + 16 == sx + 2) mx -= 2;  // from the left
}

void push_out_wall(float& mx, float& my, float sx, float sy) {
  push_out(mx, my, sx, sy);
  // Walls also undo a 4-pixel step.
  if (my == sy + 12) my += 4;
  if (my + 16 == sy + 4) my -= 4;
  if (mx == sx + 12) mx += 4;
  if (mx + 16 == sx + 4) mx -= 4;
}
