// The files are the player's to edit, so nothing a script does may hold up
// the game: a precompiled chunk is refused (a crafted one can crash the
// interpreter), and an endless loop, a memory bomb or work that grows with a
// text's length is stopped like any broken script.
#include "persist/script_runner.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "persist/script_file.h"
#include "persist/script_functions.h"
#include "shell/obj_main.h"

namespace {

using run_clock = std::chrono::steady_clock;

// Both scripts need a few thousand instructions, a few kilobytes and well
// under a millisecond.
constexpr long instruction_budget = 10'000'000;
constexpr std::size_t memory_cap = script_file_cap;
constexpr int time_budget_ms = 1000;
// The clock is read every this many instructions. One instruction copies at
// most the memory cap (a concatenation), well under a millisecond, so a run
// ends within a few milliseconds of its time budget.
constexpr int hook_period = 100;

struct run_budget {
  std::size_t used = 0;  // bytes held by the interpreter state
  long instructions = 0;
  run_clock::time_point deadline;
};

void* capped_alloc(void* ud, void* ptr, std::size_t osize, std::size_t nsize) {
  auto* budget = static_cast<run_budget*>(ud);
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

void budget_hook(lua_State* L, lua_Debug*) {
  void* ud = nullptr;
  lua_getallocf(L, &ud);
  auto* budget = static_cast<run_budget*>(ud);
  budget->instructions += hook_period;
  if (budget->instructions >= instruction_budget)
    luaL_error(L, "script stopped after %d instructions", static_cast<int>(instruction_budget));
  if (run_clock::now() > budget->deadline)
    luaL_error(L, "script stopped after %d ms", time_budget_ms);
}

// As the interpreter's own file loader does: a UTF-8 byte-order mark (which
// editors put in front) is skipped, and a first line starting with '#' is
// skipped but for its line end, so line numbers stay right.
std::string chunk_text(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  if (text.empty() || text[0] != '#') return std::string(text);
  const std::size_t end = text.find('\n');
  return end == std::string_view::npos ? std::string("\n") : std::string(text.substr(end));
}

}  // namespace

void run_script_text(const char* file, std::string_view text) {
  run_budget budget;
  budget.deadline = run_clock::now() + std::chrono::milliseconds(time_budget_ms);
  lua_State* L = lua_newstate(capped_alloc, &budget);
  if (!L) {
    std::fprintf(stderr, "-- not enough memory\n");
    std::fflush(stderr);
    return;
  }
  lua_sethook(L, budget_hook, LUA_MASKCOUNT, hook_period);
  register_script_functions(L);
  const std::string chunk = chunk_text(text);
  const std::string name = std::string("@") + file;
  int status = luaL_loadbufferx(L, chunk.data(), chunk.size(), name.c_str(), "t");
  if (status == LUA_OK) status = lua_pcall(L, 0, LUA_MULTRET, 0);
  app.report_errors(L, status);
  lua_close(L);
}
