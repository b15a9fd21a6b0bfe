#pragma once
// Replacing a file whole, so a reader never finds half of it, with any
// number of writers in the same folder, each of which may be killed at any
// moment.
#include <string>

// Writes `content` to a temporary file of this write's own beside `path`,
// flushes it to the disk, renames it over `path` and flushes the folder, so
// a completed write survives a power loss and the rename is the only step
// that changes `path`. The temporary file is made new (never opened through
// what is already there, a planted link included) and stays locked until it
// has been renamed or removed, which tells the start-up's clean-up that its
// writer is alive. When any step fails, the old file at `path` is left as it
// was, this write's temporary file is removed, and one "-- " line on standard
// error says which file was not saved and why; the result is then false. A
// file-size limit fails the write like a full disk instead of ending the
// program.
bool replace_file_atomically(const std::string& path, const std::string& content);

// True when `name` (a name in the folder of `file`, without the folder) has
// the one shape a write of `file` gives its temporary file: the name of
// `file`, a dot, the writer's process id, a dash, eight lower-case hex
// digits and ".tmp", as in "savedgame.sav.4242-0123abcd.tmp".
bool is_temporary_file_of(const std::string& name, const std::string& file);

// Removes what writes cut short (their program killed between creating the
// temporary file and the rename) left of the game's two files in the
// working folder: only names of the temporary shape that are regular files
// of one link (a file that has a name elsewhere too is not opened at all)
// whose lock it can take, so that no live writer holds them. Nothing else in
// the folder is touched.
//
// In a folder shared by several machines, a writer on another machine is
// seen as alive where the file system carries flock to the server (an NFS
// mount does by default, as a record lock). Where flock stays on each
// machine (NFS mounted with local_lock=flock or all), a start on one machine
// may take the file of a write in progress on another: that write then
// fails at its rename, says so on standard error and leaves the old file
// whole. Where no lock can be taken at all, leftovers stay.
void remove_unfinished_writes();
