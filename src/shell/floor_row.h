#pragma once
#include "shell/shell_globals.h"

// The row of a per-floor table (rows for floors 1..10) for floor f. Only a
// hand-edited save game brings a floor outside 1..10; such a floor uses the
// nearest row, so no table is ever read outside its rows.
constexpr int floor_row(int f) { return f < 1 ? 0 : (f > 10 ? 9 : f - 1); }
inline int floor_row() { return floor_row(_floor); }
