// The runner of the game's two scripts: the save game, whose absence the
// player is told of, and the high-score table, read at every start.
#include <cstdio>
#include <cstring>

#include "persist/file_names.h"
#include "persist/script_file.h"
#include "persist/script_runner.h"
#include "platform/platform.h"
#include "shell/obj_main.h"

int obj_main::loadLuaScript(const char* file) {
  // Read once, so what was checked is what runs.
  const script_file f = read_script_file(file);
  if (!f.opened && std::strcmp(file, save_game_file) == 0) {
    platform.message_box("File not found.", "Savedgame.sav doesn't exist.",
                         "The file is deleted everytime you die.", 0);
    return -1;
  }
  std::fprintf(stdout, "-- Loading file: %s\n", file);
  std::fflush(stdout);
  if (!f.error.empty()) {
    std::fprintf(stderr, "-- %s\n", f.error.c_str());
    std::fflush(stderr);
    return 0;
  }
  run_script_text(file, f.text);
  return 0;
}

void obj_main::report_errors(lua_State* L, int status) {
  if (status == LUA_OK) return;
  const char* message = lua_tostring(L, -1);
  std::fprintf(stderr, "-- %s\n", message ? message : "");
  std::fflush(stderr);
  lua_settop(L, -2);
}
