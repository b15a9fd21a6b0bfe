#pragma once
// The six functions the save game and the high-score script call to set the
// game's values. Each reads its arguments by position and returns nothing to
// the script.
#include <lua.hpp>
#include <string>

// Argument `index` as a 32-bit int: a number, or a text that reads as one,
// cut toward zero; anything else, or a missing argument, is 0. A whole number
// outside 32 bits keeps its low 32 bits, so a score written unsigned by hand
// restores the same score as one written negative.
int script_int(lua_State* L, int index);
// Argument `index` as a name: a text, or a number in its text form, cut to
// its first `max_length` bytes; anything else (or nothing) the empty name.
std::string script_name(lua_State* L, int index, std::size_t max_length);

int set_inventory(lua_State* L);
int set_floor(lua_State* L);
int get_player_status(lua_State* L);
int equip(lua_State* L);
int set_scores(lua_State* L);
int set_names(lua_State* L);

// Makes the six functions the globals of `L`, in the order they are declared
// above.
void register_script_functions(lua_State* L);
