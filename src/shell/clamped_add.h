#pragma once
#include <climits>

// Adds to a counter that a hand-edited save game may have set near the ends
// of int: the sum stops at INT_MAX or INT_MIN instead of overflowing. In play
// the values never come near, so nothing changes there.
inline void add_clamped(int& value, int delta) {
  int sum;
  if (__builtin_add_overflow(value, delta, &sum)) sum = delta > 0 ? INT_MAX : INT_MIN;
  value = sum;
}
