#pragma once
// The two box-overlap tests of the game, strict on every edge: boxes that
// only touch do not overlap.

// Two square boxes of side w overlap when each one's left edge plus w is
// greater than the other's left edge, on both axes.
inline bool boxes_overlap(float ax, float ay, float bx, float by, float w = 16) {
  return ax + w > bx && bx + w > ax && ay + w > by && by + w > ay;
}

// The aw x ah box at (ax, ay) and the bw x bh box at (bx, by).
inline bool boxes_overlap(float ax, float ay, float aw, float ah, float bx, float by, float bw,
                          float bh) {
  return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}
