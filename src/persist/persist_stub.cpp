// Placeholder until the save game and high scores land.
#include "persist/persist_globals.h"
#include "shell/obj_main.h"

// Satisfies the linker with a zeroed, nameless score table and methods that do nothing; linking it
// beside persist_globals.cpp or hiscore_table.cpp would define the same symbols twice.
int hiscores[10];
std::string name_hiscores[10];
void reset_persist_globals() {}

// The same -1 that lua_bridge.cpp returns when the save game cannot be opened, here for every file
// and without a message box.
int obj_main::loadLuaScript(const char*) { return -1; }
void obj_main::report_errors(lua_State*, int) {}
void obj_main::writeSaveFile() {}
void obj_main::writeHiscores() {}
void obj_main::reindex(int) {}
void obj_main::insert_hiscore() {}
void obj_main::draw_hiscores() {}
void obj_main::logic_hiscores() {}
void obj_main::draw_letter() {}
