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

// A script text can be no larger than the memory its run may use.
constexpr std::size_t script_file_cap = 4u << 20;  // 4 MB

// Reads `file` from the working directory without ever waiting: a FIFO, a
// device or a directory under that name counts as a file that cannot be
// opened. The error texts read as the interpreter's own ("cannot open ...").
script_file read_script_file(const char* file);
