// Runs one of the game's two scripts in a fresh interpreter state that knows
// nothing but the six script functions. The files are the player's to edit,
// so a script is held to plain text, a budget of instructions and a cap on
// memory: a precompiled chunk, an endless loop or a memory bomb ends with an
// error line like any broken script, and the calls it made before stay.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "persist/script_functions.h"
#include "platform/platform.h"
#include "shell/obj_main.h"

namespace {

constexpr const char* save_game_file = "savedgame.sav";
// Both scripts need a few thousand instructions and a few kilobytes.
constexpr int instruction_budget = 10'000'000;
constexpr std::size_t memory_cap = 4u << 20;  // 4 MB

struct memory_budget {
  std::size_t used = 0;
};

void* capped_alloc(void* ud, void* ptr, std::size_t osize, std::size_t nsize) {
  auto* budget = static_cast<memory_budget*>(ud);
  const std::size_t old = ptr ? osize : 0;  // without a block, osize is a type tag
  if (nsize == 0) {
    std::free(ptr);
    budget->used -= old;
    return nullptr;
  }
  if (nsize > old && nsize - old > memory_cap - budget->used) return nullptr;
  void* block = std::realloc(ptr, nsize);
  if (!block) return nullptr;
  budget->used = budget->used - old + nsize;
  return block;
}

// Fires once, after the whole budget: no script of ours comes near it.
void budget_hook(lua_State* L, lua_Debug*) {
  luaL_error(L, "script stopped after %d instructions", instruction_budget);
}

}  // namespace

int obj_main::loadLuaScript(const char* file) {
  if (std::strcmp(file, save_game_file) == 0) {
    std::FILE* f = std::fopen(file, "r");
    if (!f) {
      platform.message_box("File not found.", "Savedgame.sav doesn't exist.",
                           "The file is deleted everytime you die.", 0);
      return -1;
    }
    std::fclose(f);
  }

  memory_budget budget;
  lua_State* L = lua_newstate(capped_alloc, &budget);
  if (!L) {
    std::fprintf(stderr, "-- not enough memory\n");
    return 0;
  }
  lua_sethook(L, budget_hook, LUA_MASKCOUNT, instruction_budget);
  register_script_functions(L);

  std::fprintf(stdout, "-- Loading file: %s\n", file);
  std::fflush(stdout);
  // Text only: a crafted binary chunk can crash the interpreter.
  int status = luaL_loadfilex(L, file, "t");
  if (status == LUA_OK) status = lua_pcall(L, 0, LUA_MULTRET, 0);
  report_errors(L, status);
  lua_close(L);
  return 0;
}

void obj_main::report_errors(lua_State* L, int status) {
  if (status == LUA_OK) return;
  const char* message = lua_tostring(L, -1);
  std::fprintf(stderr, "-- %s\n", message ? message : "");
  std::fflush(stderr);
  lua_settop(L, -2);
}
