#pragma once
// Running a script text of one of the game's two files.
#include <chrono>
#include <string_view>

using load_clock = std::chrono::steady_clock;

// The whole load of one file, from opening it to the end of its run, the
// compile included. A run still busy then is stopped like a broken script
// at its next instruction. Within the caps, the slowest compile found takes
// about 55 ms here and the slowest single instruction about 23 ms (a table
// of 4,096 keys that all land in one slot, rehashed in place), so a load
// ends within about 1.1 s whatever its file holds.
constexpr std::chrono::milliseconds load_time_budget{1000};

// Runs `text` in a fresh interpreter state that knows nothing but the six
// script functions, held to plain text and to limits of memory, instructions
// and wall-clock time (the budget, from `started`, when the load began), in
// the "C" locale whatever the rest of the process uses. A script that fails
// or is stopped leaves its error message on standard error, behind "-- " and
// as the interpreter gives it (one line, unless it quotes a text of the file
// that spans lines), and gives false; the calls it made before stay, for
// the caller to keep or undo. `file` names the chunk in the error messages,
// as the interpreter's file loader would.
bool run_script_text(const char* file, std::string_view text, load_clock::time_point started);
