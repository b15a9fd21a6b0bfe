#pragma once
// Running a script text of one of the game's two files.
#include <string_view>

// Runs `text` in a fresh interpreter state that knows nothing but the six
// script functions, held to plain text and to limits of memory, instructions
// and wall-clock time. A script that fails or is stopped leaves one error line
// on standard error; the calls it made before stay. `file` names the chunk in
// the error messages, as the interpreter's file loader would.
void run_script_text(const char* file, std::string_view text);
