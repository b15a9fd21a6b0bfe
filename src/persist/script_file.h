#pragma once
// Reading one of the game's script files, which are the player's to edit and
// so are outside input: only a regular file is read, and only up to a bound.
#include <cstddef>
#include <string>

// What reading a script file gave: its text, or why there is none.
struct script_file {
  bool opened = false;   // false: missing, not a regular file, or not permitted
  bool missing = false;  // nothing at all has the name
  std::string text;
  std::string error;  // empty when the whole text was read
};

// The largest script file read. The game writes under 1.5 KB (every value
// at its widest), so this leaves room for a player's notes; and it is what
// bounds the compile, whose time on some texts grows with the product of
// their nesting, jumps and constants, far faster than their length: the
// worst text found within 8 KB compiles in under 0.1 s here.
constexpr std::size_t script_file_cap = 8u << 10;  // 8 KB

// Reads `file` from the working directory without ever waiting: a FIFO, a
// device or a directory under that name counts as a file that cannot be
// opened. The error texts read as the interpreter's own ("cannot open ...").
script_file read_script_file(const char* file);
