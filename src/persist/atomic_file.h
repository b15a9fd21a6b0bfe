#pragma once
// Replacing a file whole, so a reader never finds half of it.
#include <string>

// Writes `content` to the temporary file beside `path` (its name with
// ".tmp"), flushes it to the disk, renames it over `path` and flushes the
// folder, so a completed write survives a power loss. When any step fails,
// the old file at `path` is left as it was, no temporary file remains, and
// one "-- " line on standard error says which file was not saved and why;
// the result is then false. A file-size limit fails the write like a full
// disk instead of ending the program.
bool replace_file_atomically(const std::string& path, const std::string& content);

// The temporary file that a write of `path` uses.
std::string temporary_file_of(const std::string& path);

// Removes what a write cut short (the program killed between creating the
// temporary file and the rename) left of the game's two files.
void remove_unfinished_writes();
