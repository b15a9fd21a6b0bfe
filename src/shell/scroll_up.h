#pragma once
// The scroll of the story, the ending text and the credits.

// One frame: up by 0.2 px, the step taken in double and stored back into the
// float, while y is above `stop`. False, with y untouched, once it is not.
inline bool scroll_up(float& y, float stop) {
  if (!(y > stop)) return false;
  y = static_cast<float>(static_cast<double>(y) - 0.2);
  return true;
}
