#pragma once
#include "shell/floors.h"
#include "shell/shell_globals.h"

// The row of a per-floor table (rows for floors 1..last_floor) for floor f.
// The save loader already keeps _floor inside them; a floor outside still
// reads the nearest row, so no table is ever read outside its rows.
constexpr int floor_row(int f) { return f < 1 ? 0 : (f > last_floor ? last_floor - 1 : f - 1); }
inline int floor_row() { return floor_row(_floor); }
