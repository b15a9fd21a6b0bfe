#pragma once
// The flash of a hit, the monsters' and the player's hurt blink alike.
#include "shell/anim_cycle.h"

// One step of the flash: steps 0..n-1 of three calls each, then it rests at
// n (or wherever it stands beyond).
inline void hit_flash(int& damaged_frame, int& change_dframe, int n) {
  if (damaged_frame < n && pace_due(change_dframe, 2)) damaged_frame++;
}
