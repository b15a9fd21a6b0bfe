#pragma once
// Two square boxes of side w overlap when each one's left edge plus w is
// greater than the other's left edge, on both axes (strict on every edge).
inline bool boxes_overlap(float ax, float ay, float bx, float by, float w = 16) {
  return ax + w > bx && bx + w > ax && ay + w > by && by + w > ay;
}
