// The files are the player's to edit, so nothing a script does may hold up
// the game: a precompiled chunk is refused (a crafted one can crash the
// interpreter), a text over the file cap is never read, and an endless
// loop, a memory bomb or work that grows with what a script builds is
// stopped like any broken script.
#include "persist/script_runner.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "persist/c_locale_scope.h"
#include "persist/script_functions.h"
#include "shell/obj_main.h"

namespace {

// Both scripts need a few hundred instructions, a few kilobytes and well
// under a millisecond. With the clock read at every instruction, a million
// end an endless loop in about 50 ms (100 ms under the sanitizers).
constexpr long instruction_budget = 1'000'000;
// The compiles of the most demanding texts found within the file cap take
// under 150 KB. The cap also bounds the slowest single instruction, which
// the clock cannot stop midway: a table's rehash, when every key was chosen
// to land in one slot, costs the square of its keys (1.1 s at 4 MB). At this
// cap the largest is 4,096 keys rehashed into a part of the same size, old
// and new nodes held at once: about 23 ms.
constexpr std::size_t memory_cap = 256u << 10;  // 256 KB
// The clock is read at every instruction, so a run ends within its slowest
// instruction of the budget's end.
constexpr int hook_period = 1;
// The compiler is fed the text in pieces of this size, the clock read before
// each. The slowest compile found within the file cap takes about 55 ms
// here; the pieces keep a much slower machine from running a text whose
// compile has already outlasted the budget.
constexpr std::size_t compile_piece = 1024;

struct run_budget {
  std::size_t used = 0;  // bytes held by the interpreter state
  long instructions = 0;
  load_clock::time_point started;  // when the load began
};

// True once the load begun at `started` has spent its time budget.
bool past_budget(load_clock::time_point started) {
  return load_clock::now() - started > load_time_budget;
}

// Hands the compiler the text piece by piece until the budget is spent,
// then an end of text; the run is then refused whatever the compiler made of
// the part it got.
struct piece_reader {
  std::string_view rest;
  load_clock::time_point started;
  bool late = false;
};

const char* read_piece(lua_State*, void* ud, std::size_t* size) {
  auto* r = static_cast<piece_reader*>(ud);
  *size = 0;
  if (r->rest.empty()) return nullptr;
  if (past_budget(r->started)) {
    r->late = true;
    return nullptr;
  }
  const std::string_view piece = r->rest.substr(0, compile_piece);
  r->rest.remove_prefix(piece.size());
  *size = piece.size();
  return piece.data();
}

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

constexpr int time_budget_ms = static_cast<int>(load_time_budget.count());

// The error of a load stopped by the clock, with the time it really took.
constexpr const char* late_error = "script stopped after %d ms, over its time limit of %d ms";

int ms_since(load_clock::time_point started) {
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(load_clock::now() - started);
  return static_cast<int>(ms.count());
}

void budget_hook(lua_State* L, lua_Debug*) {
  void* ud = nullptr;
  lua_getallocf(L, &ud);
  auto* budget = static_cast<run_budget*>(ud);
  budget->instructions += hook_period;
  if (budget->instructions >= instruction_budget)
    luaL_error(L, "script stopped after %d instructions", static_cast<int>(instruction_budget));
  if (past_budget(budget->started))
    luaL_error(L, late_error, ms_since(budget->started), time_budget_ms);
}

// As the interpreter's own file loader does: a UTF-8 byte-order mark (which
// editors put in front) is skipped, and a first line starting with '#' is
// skipped but for its line end, so line numbers stay right.
std::string_view chunk_text(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  if (text.empty() || text[0] != '#') return text;
  const std::size_t end = text.find('\n');
  return end == std::string_view::npos ? std::string_view("\n") : text.substr(end);
}

}  // namespace

bool run_script_text(const char* file, std::string_view text, load_clock::time_point started) {
  // Compile, run and error text alike in "C": the interpreter compares texts
  // through the locale, and in the player's one compare may outlast the
  // whole budget.
  const c_locale_scope in_c;
  run_budget budget;
  budget.started = started;
  lua_State* L = in_c.held() ? lua_newstate(capped_alloc, &budget) : nullptr;
  if (!L) {
    std::fprintf(stderr, "-- not enough memory\n");
    std::fflush(stderr);
    return false;
  }
  lua_sethook(L, budget_hook, LUA_MASKCOUNT, hook_period);
  register_script_functions(L);
  piece_reader reader{chunk_text(text), started};
  const std::string name = std::string("@") + file;
  int status = lua_load(L, read_piece, &reader, name.c_str(), "t");
  if (reader.late) {
    lua_settop(L, 0);  // the chunk of a part, or the error it gave
    lua_pushfstring(L, late_error, ms_since(started), time_budget_ms);
    status = LUA_ERRRUN;
  }
  if (status == LUA_OK) status = lua_pcall(L, 0, LUA_MULTRET, 0);
  app.report_errors(L, status);
  lua_close(L);
  return status == LUA_OK;
}
