// The script functions write straight into the game's globals, as each call
// runs. A high-score script that fails midway keeps what it set before the
// failure; a save that fails is undone whole by its loader.
// The player's values are brought into the ranges below as they are stored;
// the equipment, the slots and the scores are stored as given, and their
// users keep them in range.
#include "persist/script_functions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "persist/persist_globals.h"
#include "player/obj_inventory.h"
#include "player/obj_player.h"
#include "shell/shell_globals.h"

namespace {

int low_32_bits(std::int64_t v) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

// A hand-edited save can hold any 32-bit number. Every rule stays defined
// below this ceiling: the most a monster loses in one frame (sword, touch,
// boomerang and magic at once) is about 14 times it, far inside an int. A
// real game, at 199 experience a level, never comes near it.
constexpr int stat_ceiling = 10'000'000;

struct value_range {
  int low, high;
};
// A maximum health below 1 would knock the player out again every frame, and
// a health below 1 would end a loaded game before its first step.
constexpr value_range health_range{1, stat_ceiling};
// Negative strength or intelligence would heal a monster at every hit.
constexpr value_range count_range{0, stat_ceiling};
// The game has these floors and no others.
constexpr value_range floor_range{1, 10};

int script_int_in(lua_State* L, int index, value_range r) {
  return std::clamp(script_int(L, index), r.low, r.high);
}

}  // namespace

int script_int(lua_State* L, int index) {
  if (index > lua_gettop(L)) return 0;
  // Integers exactly, without a detour through a double.
  if (lua_isinteger(L, index)) return low_32_bits(lua_tointeger(L, index));
  int is_number = 0;
  const lua_Number n = lua_tonumberx(L, index, &is_number);
  if (!is_number || !std::isfinite(n)) return 0;
  const double whole = std::trunc(n);
  // Beyond 64 bits no low 32 bits are meaningful.
  if (whole >= 9223372036854775808.0 || whole < -9223372036854775808.0) return 0;
  return low_32_bits(static_cast<std::int64_t>(whole));
}

std::string script_name(lua_State* L, int index, std::size_t max_length) {
  if (index > lua_gettop(L)) return {};
  const int type = lua_type(L, index);
  if (type != LUA_TSTRING && type != LUA_TNUMBER) return {};
  // lua_tolstring turns a number into a text in place; convert a copy so the
  // argument itself stays a number.
  lua_pushvalue(L, index);
  std::size_t length = 0;
  const char* text = lua_tolstring(L, -1, &length);
  std::string copy(text, std::min(length, max_length));
  lua_pop(L, 1);
  return copy;
}

int set_inventory(lua_State* L) {
  int* slot = inventory.slot(script_int(L, 1));
  if (slot) *slot = script_int(L, 2);
  return 0;
}

int set_floor(lua_State* L) {
  _floor = script_int_in(L, 1, floor_range);
  return 0;
}

// Despite its name it sets the nine values.
int get_player_status(lua_State* L) {
  player.maxhealth = script_int_in(L, 1, health_range);
  player.health = script_int_in(L, 2, health_range);
  player.maxmana = script_int_in(L, 3, count_range);
  player.mana = script_int_in(L, 4, count_range);
  player.strength = script_int_in(L, 5, count_range);
  player.intelligence = script_int_in(L, 6, count_range);
  player.level = script_int_in(L, 7, count_range);  // a level of 0 counts as 1 where it divides
  player.experience = script_int_in(L, 8, count_range);
  // A negative number is a score of 2^31 or more, written with its 32 bits.
  player.score = static_cast<std::uint32_t>(script_int(L, 9));
  return 0;
}

int equip(lua_State* L) {
  inventory.wpn_id = script_int(L, 1);
  inventory.armor_id = script_int(L, 2);
  inventory.brang_id = script_int(L, 3);
  inventory.current_item = script_int(L, 4);
  return 0;
}

int set_scores(lua_State* L) {
  for (int i = 0; i < 10; i++) hiscores[i] = script_int(L, i + 1);
  return 0;
}

int set_names(lua_State* L) {
  // Cut to what the name entry allows, so the table is drawn at its pace and
  // written back as a file the next start reads.
  constexpr std::size_t max_letters = sizeof name - 1;
  for (int i = 0; i < 10; i++) name_hiscores[i] = script_name(L, i + 1, max_letters);
  return 0;
}

void register_script_functions(lua_State* L) {
  lua_register(L, "set_inventory", set_inventory);
  lua_register(L, "set_floor", set_floor);
  lua_register(L, "get_player_status", get_player_status);
  lua_register(L, "equip", equip);
  lua_register(L, "set_scores", set_scores);
  lua_register(L, "set_names", set_names);
}
