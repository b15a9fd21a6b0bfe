#pragma once
// The one ticker of every sprite that loops through a 4-column sheet: a pace
// counter counts the calls, and the column moves on once it passes the pace,
// so each column shows for pace + 1 calls.

// Counts one call; true, with the count back at 0, once it passes `pace`.
inline bool pace_due(int& counter, int pace) {
  if (++counter <= pace) return false;
  counter = 0;
  return true;
}

constexpr int cycle_columns = 4;

// One call of a looping sprite: columns 0..3, then 0 again (a column found
// beyond 3 also starts over).
inline void anim_cycle(int& column, int& counter, int pace) {
  if (pace_due(counter, pace)) column = column >= cycle_columns - 1 ? 0 : column + 1;
}
