#pragma once
// Every global of the game's state, by name, as bytes: taken first thing in a
// test program it holds what the definitions start with, taken after
// harness::reset() what the reset functions give, so the two can be compared
// and never drift apart. A new global of the game goes into the list in
// game_state.cpp (or its list of what is not state, with the reason).
#include <cstddef>
#include <string>
#include <vector>

namespace harness {

struct global_bytes {
  std::string name;
  std::vector<unsigned char> bytes;
};
using game_state = std::vector<global_bytes>;

game_state take_game_state();

// The state as the program started, kept by the test main before anything ran.
extern game_state program_start;

// Overwrites every listed global that holds plain bytes with a pattern no
// reset gives, and the others with values of their own, so a reset that
// leaves any of it alone shows.
void spoil_game_state();

// The names of every global the list holds, and of those it leaves out on
// purpose (assets, platform seams, caches rebuilt before use).
std::vector<std::string> listed_globals();
std::vector<std::string> globals_not_state();

}  // namespace harness
