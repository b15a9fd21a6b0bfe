// The runner of the game's two scripts: the save game, which is loaded whole
// or refused on screen, and the high-score table, read at every start.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "persist/file_names.h"
#include "persist/persist_globals.h"
#include "persist/script_file.h"
#include "persist/script_runner.h"
#include "platform/platform.h"
#include "player/obj_inventory.h"
#include "player/obj_player.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"

namespace {

// Everything the six script functions write. A save that fails part-way is
// undone to this, so a game never starts from half a save.
struct script_targets {
  obj_player player;
  obj_inventory inventory;
  int floor;
  int hiscores[10];
  std::string names[10];
};

void take(script_targets& t) {
  t.player = player;
  t.inventory = inventory;
  t.floor = _floor;
  std::copy(std::begin(hiscores), std::end(hiscores), t.hiscores);
  std::copy(std::begin(name_hiscores), std::end(name_hiscores), t.names);
}

void put_back(const script_targets& t) {
  player = t.player;
  inventory = t.inventory;
  _floor = t.floor;
  std::copy(std::begin(t.hiscores), std::end(t.hiscores), hiscores);
  std::copy(std::begin(t.names), std::end(t.names), name_hiscores);
}

// The box of a save that cannot be loaded. One that is there is left as it
// is: the player may still mend it, and deleting it is the knock-out's
// business, not the loader's.
void refuse_save(const script_file& f) {
  if (f.missing) {
    platform.message_box("File not found.", "Savedgame.sav doesn't exist.",
                         "The file is deleted everytime you die.", 0);
  } else if (!f.opened) {
    platform.message_box(
        "File not loaded.", "Savedgame.sav can't be opened.",
        "It is a folder, a pipe or a file the game may not read. It was left as it is.", 0);
  } else {
    platform.message_box("File not loaded.", "Savedgame.sav can't be loaded.",
                         "It is too large or broken. It was left as it is.", 0);
  }
}

// The console line of the load, then the reading's error line or the run;
// true when the whole script ran.
bool load_text(const char* file, const script_file& f, load_clock::time_point started) {
  std::fprintf(stdout, "-- Loading file: %s\n", file);
  std::fflush(stdout);
  if (!f.error.empty()) {
    std::fprintf(stderr, "-- %s\n", f.error.c_str());
    std::fflush(stderr);
    return false;
  }
  return run_script_text(file, f.text, started);
}

}  // namespace

int obj_main::loadLuaScript(const char* file) {
  const load_clock::time_point started = load_clock::now();
  // Read once, so what was checked is what runs.
  const script_file f = read_script_file(file);
  if (std::strcmp(file, save_game_file) != 0) {
    // The table keeps what a broken script set before it failed.
    load_text(file, f, started);
    return 0;
  }
  if (f.opened) {
    script_targets before;
    take(before);
    if (load_text(file, f, started)) return 0;
    put_back(before);
  }
  refuse_save(f);
  return -1;
}

void obj_main::report_errors(lua_State* L, int status) {
  if (status == LUA_OK) return;
  const char* message = lua_tostring(L, -1);
  std::fprintf(stderr, "-- %s\n", message ? message : "");
  std::fflush(stderr);
  lua_settop(L, -2);
}
