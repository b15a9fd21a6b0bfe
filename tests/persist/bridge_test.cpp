// The bridge and the six script functions: console lines, argument rules and
// the limits that keep an edited script from hurting the game.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "harness/harness.h"
#include "persist/persist_globals.h"
#include "persist_fixture.h"
#include "player/obj_inventory.h"
#include "player/obj_player.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"

using namespace persist_test;

namespace {

// Runs short scripts through the game's Lua loader and checks what they leave behind. A test first
// seeds the game's globals where the starting value matters, then passes a script text to
// run_script or a file name to run_file, which hand back the result with the captured output and
// error text. It then compares these with the globals the script functions write: the score table,
// the names, the floor, the player and the inventory. The later tests feed in failing, runaway and
// binary scripts and check which earlier calls survive.
class bridge : public in_temp_dir {};

}  // namespace

TEST_F(bridge, missing_save_shows_the_box_and_prints_nothing) {
  const run_output r = run_file("savedgame.sav");
  EXPECT_EQ(r.result, -1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  ASSERT_EQ(harness::seen.boxes.size(), 1u);
  EXPECT_EQ(harness::seen.boxes[0], "File not found.");
}

TEST_F(bridge, missing_hiscores_prints_loading_then_one_error_line) {
  const run_output r = run_file("hiscores.lua");
  // Unlike a missing save, a missing table still gives result 0 and opens no box; the only sign is
  // the line on the error stream.
  EXPECT_EQ(r.result, 0);
  EXPECT_EQ(r.out, "-- Loading file: hiscores.lua\n");
  EXPECT_TRUE(one_error_line(r.err)) << r.err;
  EXPECT_NE(r.err.find("hiscores.lua"), std::string::npos) << r.err;
  EXPECT_TRUE(harness::seen.boxes.empty());
  for (int i = 0; i < 10; i++) {
    EXPECT_EQ(hiscores[i], 0);
    EXPECT_EQ(name_hiscores[i], "");
  }
}

TEST_F(bridge, empty_script_runs_without_error_and_changes_nothing) {
  // Nonzero values, so that a loader resetting the globals before running the script would show up
  // here.
  hiscores[0] = 77;
  _floor = 3;
  const run_output r = run_script("");
  EXPECT_EQ(r.result, 0);
  EXPECT_EQ(r.out, "-- Loading file: script.lua\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(hiscores[0], 77);
  EXPECT_EQ(_floor, 3);
}

TEST_F(bridge, set_inventory_writes_slots_1_to_21_only) {
  // The numbers just outside the range (0, 22 and -1) are ignored without a script error, so the
  // error text stays empty.
  const run_output r = run_script(
      "set_inventory(21, 7)\nset_inventory(20, 5)\nset_inventory(0, 9)\nset_inventory(22, 9)\n"
      "set_inventory(-1, 9)\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(inventory.index[1][2], 7);   // slot 21 sits below slot 1
  EXPECT_EQ(inventory.index[20][1], 5);  // slot 20 at the end of the top row
  // Searching the whole grid for 9 also catches a bad slot number that landed in some other cell.
  int nines = 0;
  for (auto& column : inventory.index)
    for (int id : column) nines += id == 9;
  EXPECT_EQ(nines, 0);
}

TEST_F(bridge, argument_rules_of_the_script_functions) {
  const run_output r = run_script(
      "set_scores(5)\n"
      "get_player_status(10, 9.7)\n"
      "equip(1, 2, 3, 9, 100)\n"  // the extra argument is ignored
      "set_floor('4')\n");        // a text that reads as a number counts
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(hiscores[0], 5);
  // Places the call gives no argument for are written as 0.
  for (int i = 1; i < 10; i++) EXPECT_EQ(hiscores[i], 0);
  EXPECT_EQ(player.maxhealth, 10);
  EXPECT_EQ(player.health, 9);
  for (int v : {player.maxmana, player.mana, player.strength, player.intelligence, player.level,
                player.experience})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(player.score, 0u);
  EXPECT_EQ(inventory.wpn_id, 1);
  EXPECT_EQ(inventory.armor_id, 2);
  EXPECT_EQ(inventory.brang_id, 3);
  EXPECT_EQ(inventory.current_item, 9);
  EXPECT_EQ(_floor, 4);
}

TEST_F(bridge, numbers_are_cut_toward_zero_into_32_bits) {
  // Each case sets the best score, stored with its 32 bits, through one
  // argument text.
  const struct {
    const char* argument;
    int score;
  } cases[] = {
      {"9.7", 9},
      {"-9.7", -9},
      {"'  5 '", 5},
      {"'0x10'", 16},
      {"'x'", 0},
      {"{}", 0},
      {"nil", 0},
      {"true", 0},
      {"", 0},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483648},
      {"4294967301", 5},
      {"2^31 + 5", -2147483643},
      {"1/0", 0},
      {"0/0", 0},
      {"1e300", 0},
      {"-1e300", 0},
  };
  for (const auto& c : cases) {
    // The cases that expect 0 would prove nothing from a zero start; 77 shows that the call really
    // stored a 0.
    hiscores[0] = 77;
    const run_output r = run_script(std::string("set_scores(") + c.argument + ")");
    EXPECT_EQ(r.err, "") << c.argument;
    // Whole numbers beyond 32 bits keep their low 32 bits: 4294967301 is 2^32 + 5 and gives 5,
    // while 2^31 + 5 reads as negative once 2^32 is taken off, giving -2147483643. Infinity,
    // not-a-number and 1e300 give 0, as do values that are not numbers.
    EXPECT_EQ(hiscores[0], c.score) << c.argument;
  }
}

TEST_F(bridge, names_take_texts_unchanged_and_numbers_as_text) {
  run_script("set_names('X')");
  EXPECT_EQ(name_hiscores[0], "X");
  for (int i = 1; i < 10; i++) EXPECT_EQ(name_hiscores[i], "");

  // The doubled backslash lets Lua see its own \0 escape, which puts a zero byte inside the text.
  run_script("set_names(12, 1.5, {}, nil, true, 'a\\0b')");
  EXPECT_EQ(name_hiscores[0], "12");
  EXPECT_EQ(name_hiscores[1], "1.5");
  EXPECT_EQ(name_hiscores[2], "");
  EXPECT_EQ(name_hiscores[3], "");
  EXPECT_EQ(name_hiscores[4], "");
  // The explicit length 3 is needed because a plain literal would end at the zero byte and compare
  // only "a".
  EXPECT_EQ(name_hiscores[5], std::string("a\0b", 3));
}

TEST_F(bridge, a_score_written_negative_restores_the_unsigned_score) {
  // The score is the ninth argument. As an unsigned 32-bit value, -2147483643 becomes 2^32 -
  // 2147483643 = 2147483653.
  run_script("get_player_status(1,1,1,1,1,1,1,1,-2147483643)");
  EXPECT_EQ(player.score, 2147483653u);  // 2^31 + 5
}

TEST_F(bridge, a_script_failing_midway_keeps_the_calls_before_it) {
  // The call to print fails because no library defines it, so the floor stays 6 and never becomes
  // 8.
  const run_output r = run_script("set_floor(6)\nset_scores(1, 2)\nprint('x')\nset_floor(8)\n");
  EXPECT_EQ(r.result, 0);
  EXPECT_TRUE(one_error_line(r.err)) << r.err;
  EXPECT_EQ(_floor, 6);
  EXPECT_EQ(hiscores[1], 2);
}

TEST_F(bridge, a_syntax_error_runs_nothing) {
  _floor = 0;
  // The whole text is compiled before any of it runs, so even the valid first line has no effect.
  const run_output r = run_script("set_floor(6)\nset_floor(\n");
  EXPECT_TRUE(one_error_line(r.err)) << r.err;
  EXPECT_EQ(_floor, 0);
}

TEST_F(bridge, no_standard_library_is_open) {
  const run_output r = run_script("os.remove('x')");
  EXPECT_TRUE(one_error_line(r.err)) << r.err;
}

TEST_F(bridge, hostile_scripts_end_soon_with_an_error_line_and_keep_earlier_calls) {
  const struct {
    const char* what;
    const char* body;
  } cases[] = {
      {"endless loop", "while true do end"},
      {"endless recursion", "local function f() return 1 + f() end f()"},
      {"memory bomb, table", "local t = {} local i = 0 while true do i = i + 1 t[i] = {i} end"},
      {"memory bomb, text", "local s = 'xxxxxxxx' while true do s = s .. s end"},
      // Few instructions, each slower than the last, until the memory cap.
      {"prepending to a growing text", "local s = 'x' while true do s = 1 .. s end"},
      {"appending two million times", "local s = '' for i = 1, 2000000 do s = s .. 'x' end"},
      {"recursion with growing arguments", "local function f(...) return f(1, ...) end f()"},
      {"deep nesting", nullptr},  // as deep as the file may be
  };
  // As the start-up's table and as LOAD GAME's save: the same runner.
  for (const char* file : {"hiscores.lua", "savedgame.sav"}) {
    for (const auto& c : cases) {
      const std::string what = std::string(file) + ", " + c.what;
      _floor = 1;
      const std::string body = c.body ? c.body : std::string(8000, '(');
      // The call before the body shows whether earlier work is kept; the one after it would set 4
      // if the body ever finished.
      write_text(file, "set_floor(3)\n" + body + "\nset_floor(4)\n");
      const auto t0 = std::chrono::steady_clock::now();
      const run_output r = run_file(file);
      const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      // The table keeps what ran before the stop; a save counts only whole.
      const bool save = std::string(file) == "savedgame.sav";
      EXPECT_EQ(r.result, save ? -1 : 0) << what;
      EXPECT_TRUE(one_error_line(r.err)) << what << ": " << r.err;
      EXPECT_LT(s, 1.5) << what;                           // the time budget is one second
      // For the endless loop, the table run leaves the floor at 3, while the save run puts it back
      // to 1.
      EXPECT_EQ(_floor, c.body && !save ? 3 : 1) << what;  // a syntax error runs nothing
    }
  }
  // The game goes on: the next script runs normally.
  const run_output r = run_script("set_floor(5)");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(_floor, 5);
}

TEST_F(bridge, a_precompiled_chunk_is_refused) {
  // A binary chunk made by the interpreter itself from a harmless script.
  lua_State* L = luaL_newstate();
  // This only compiles the text; set_floor is not called, so this state does not need to know it.
  ASSERT_EQ(luaL_loadstring(L, "set_floor(9)"), LUA_OK);
  std::string chunk;
  lua_dump(
      L,
      [](lua_State*, const void* p, size_t n, void* ud) {
        static_cast<std::string*>(ud)->append(static_cast<const char*>(p), n);
        return 0;
      },
      &chunk, 0);
  lua_close(L);
  // The escape byte opens Lua's binary signature, so this confirms the dump is a real binary chunk
  // before the refusal is tested.
  ASSERT_EQ(chunk[0], '\x1b');
  _floor = 0;
  write_text("savedgame.sav", chunk);
  const run_output r = run_file("savedgame.sav");
  EXPECT_EQ(r.result, -1);
  EXPECT_TRUE(one_error_line(r.err)) << r.err;
  // The word ties the error to the refusal of the format, not to some other failure that would
  // also print one line.
  EXPECT_NE(r.err.find("binary"), std::string::npos) << r.err;
  EXPECT_EQ(_floor, 0);
}
