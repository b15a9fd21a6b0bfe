#pragma once
// Replacing a file whole, so a reader never finds half of it.
#include <string>

// Writes `content` to a new file beside `path`, flushes it to the disk and
// renames it over `path`. False when any step fails; the old file at `path`
// is then left as it was and no temporary file remains.
bool replace_file_atomically(const std::string& path, const std::string& content);
