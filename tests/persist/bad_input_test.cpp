// Files a hostile or careless hand made: each must end in a bounded time with
// the outcome of a broken or a missing file, and what a script hands the game
// must leave every rule defined. Run under the sanitizers too, where an
// overflow in a rule aborts.
#include <allegro5/allegro.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <string>

#include "harness/harness.h"
#include "objects/obj_enemy_slime.h"
#include "persist/file_names.h"
#include "persist/persist_globals.h"
#include "persist/script_file.h"
#include "persist/script_runner.h"
#include "persist_fixture.h"
#include "player/obj_inventory.h"
#include "player/obj_player.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"

using namespace persist_test;

namespace {

class bad_input : public in_temp_dir {};

// A save in the game's own format with these nine player values.
std::string save_with(const std::string& status, const std::string& floor = "2") {
  return std::string(save_game_first_line) +
         "\n"
         "get_player_status(" +
         status +
         ")\n"
         "for i = 1, 21 do\n  set_inventory(i, ({1, 2, 3})[i] or 0)\nend\n"
         "equip(0,0,0,4)\n"
         "set_floor(" +
         floor + ")\n-- end of file";
}

std::string repeat(const std::string& s, std::size_t n) {
  std::string r;
  for (std::size_t i = 0; i < n; i++) r += s;
  return r;
}

// `head`, then `unit` as often as it fits before `tail` within the file cap.
std::string filling_the_cap(const std::string& head, const std::string& unit,
                            const std::string& tail) {
  return head + repeat(unit, (script_file_cap - head.size() - tail.size()) / unit.size()) + tail;
}

// The compile walks every pending goto at each block's end, and for each the
// compile-time constants in scope: its time grows with nesting times gotos
// times constants, here as many constants and blocks as the compiler allows
// and gotos filling the rest.
std::string gotos_out_of_nested_blocks(const std::string& head) {
  constexpr int constants = 200;
  constexpr int depth = 198;
  return filling_the_cap(head + repeat("local a<const> =1 ", constants) + repeat("do ", depth),
                         "goto a ", repeat("end ", depth) + "::a::");
}

// The crafted file of that shape, 237 KB with its block ends in one piece of
// the compile: eight seconds of compiling at the start-up without a bound.
std::string crafted_goto_file() {
  std::string t;
  for (int i = 0; i < 200; i++)
    t += "local c" + std::to_string(i) + " <const> = " + std::to_string(i) + "\n";
  t += repeat("while 1 do ", 198) + repeat("goto a ", 32767);
  t += std::string((1024 - t.size() % 1024) % 1024, ' ');
  return t + repeat("end ", 198) + "::a::";
}

// A table whose every key lands in one slot of its next size: the rehash
// into it, one instruction, walks the whole chain for each key it moves.
std::string colliding_keys(int keys, int stride) {
  return "local t = {} for j = 1, " + std::to_string(keys) + " do t[j * " + std::to_string(stride) +
         "] = true end";
}

// The slowest single instruction found: a full part of 4096 nodes whose
// keys `key` (of j, from `first` on) all land in one slot, rehashed into the
// same size. Removing a key leaves its node in place, dead, so the next key
// finds no free node, and the rehash moves all 4096 at once, walking the
// chain for each; old and new nodes together fit the memory cap.
std::string colliding_keys_rehashed_in_place(const std::string& key, int first) {
  return "local function k(j) return " + key +
         " end local t = {} for j = " + std::to_string(first) + ", " +
         std::to_string(first + 4095) + " do t[k(j)] = true end t[k(" +
         std::to_string(first + 4095) + ")] = nil t[k(" + std::to_string(first + 4096) +
         ")] = true";
}

// Few instructions, each slow: the longest texts a run can make, compared
// without end, which only the clock stops.
const std::string endless_compares =
    "local t = '\\0' for i = 1, 16 do t = t .. t end while true do local _ = t < t end";

// Under a locale that collates, as most desktops' do, comparing texts of
// this character costs the square of their length in one instruction: the
// first, a whole save, takes 28 s here where texts are not compared byte by
// byte; the second compares texts eight times as long without end, which
// the instruction budget or the clock stops, whichever comes first.
const std::string collating_compare =
    "local a = '\\u{1FFFF}' for i = 1, 11 do a = a .. a end local _ = a < a .. '?'";
const std::string endless_collating_compares =
    "local a = '\\u{1FFFF}' for i = 1, 14 do a = a .. a end local b = a .. '?' "
    "while true do local _ = a < b end";

// The number in a clock-stopped load's error line, or -1.
int stopped_after_ms(const std::string& err) {
  const std::string before = "script stopped after ";
  const std::size_t at = err.find(before);
  if (at == std::string::npos ||
      err.find(" ms, over its time limit of 1000 ms") == std::string::npos)
    return -1;
  return std::atoi(err.c_str() + at + before.size());
}

}  // namespace

TEST_F(bad_input, the_endless_loop_ends_on_the_instruction_budget) {
  const run_output r = run_script("while true do end");
  EXPECT_NE(r.err.find("instructions"), std::string::npos) << r.err;
}

// Only a regular file is read: anything else under the name is a missing
// file, and never makes the game wait.
TEST_F(bad_input, only_a_regular_file_is_loaded) {
  alarm(20);  // a blocking open would otherwise hang the suite
  const struct {
    const char* what;
    int (*make)(const char*);
  } kinds[] = {
      {"FIFO", [](const char* f) { return mkfifo(f, 0644); }},
      {"directory", [](const char* f) { return mkdir(f, 0755); }},
      {"link to a FIFO",
       [](const char* f) {
         mkfifo("fifo", 0644);  // shared by the two names
         return symlink("fifo", f);
       }},
  };
  for (const auto& k : kinds) {
    // The save: a box that does not call it missing, and nothing else, so
    // the title stays.
    ASSERT_EQ(k.make("savedgame.sav"), 0) << k.what;
    harness::seen = {};
    const run_output save = run_file("savedgame.sav");
    EXPECT_EQ(save.result, -1) << k.what;
    EXPECT_EQ(save.out, "") << k.what;
    EXPECT_EQ(save.err, "") << k.what;
    ASSERT_EQ(harness::seen.boxes.size(), 1u) << k.what;
    EXPECT_EQ(harness::seen.boxes[0], "File not loaded.");
    EXPECT_EQ(harness::seen.headings[0], "Savedgame.sav can't be opened.");
    // The table: loaded like a missing file, one error line.
    ASSERT_EQ(k.make("hiscores.lua"), 0) << k.what;
    hiscores[0] = 5;
    const run_output table = run_file("hiscores.lua");
    EXPECT_EQ(table.result, 0) << k.what;
    EXPECT_EQ(table.out, "-- Loading file: hiscores.lua\n") << k.what;
    EXPECT_EQ(table.err, "-- cannot open hiscores.lua: not a regular file\n") << k.what;
    EXPECT_EQ(hiscores[0], 5) << k.what;
    std::system("rm -rf savedgame.sav hiscores.lua fifo");
  }
  alarm(0);
}

// The worst texts found, as the start-up's table and as LOAD GAME's save,
// under "C" and under a locale that collates: each load ends within its
// bound whatever the file holds (the figure allows for a loaded machine; the
// interpreter is not instrumented, so it holds under the sanitizers too),
// its one error line says what stopped it, and the process's locale is as
// it was.
TEST_F(bad_input, every_load_ends_within_its_time_bound) {
  constexpr double load_bound_s = 1.1;
  enum outcome { runs, too_large, not_compiled, stopped_running, stopped_by_the_clock };
  const std::string calls = "set_scores(7)\n";
  const struct {
    const char* what;
    std::string text;
    outcome end;
    const char* error = "";  // a part of the error line, where one is expected
  } cases[] = {
      {"the crafted goto file", calls + crafted_goto_file(), too_large},
      {"gotos out of nested blocks", gotos_out_of_nested_blocks(calls), runs},
      {"a chain of or", filling_the_cap(calls + "local a x = a", " or a", ""), runs},
      {"a chain of elseif", filling_the_cap(calls + "local a if a then", " elseif a then", " end"),
       runs},
      {"gotos resolved by one label", filling_the_cap(calls, "goto z ", "::z::"), runs},
      {"a long string", filling_the_cap(calls + "x = [[", "a", "]]"), runs},
      {"nesting past the compiler's limit", filling_the_cap(calls + "x = ", "(", ""), not_compiled,
       "C stack overflow"},
      // 2049 keys moved into a part twice as large take about 5 ms; into
      // one four times as large, they need more memory than a run may have.
      {"colliding keys at the memory cap", calls + colliding_keys(2049, 4095), runs},
      // About 21 ms here: integers j * 4095 share the slot of 4096 nodes.
      {"colliding keys rehashed in place", calls + colliding_keys_rehashed_in_place("j * 4095", 1),
       runs},
      // About 23 ms here: floats in [0.5, 1) whose hash, their mantissa as an
      // integer, is a multiple of 4095.
      {"colliding float keys rehashed in place",
       calls + colliding_keys_rehashed_in_place("j * 4095 / 2147483648", 262209), runs},
      {"colliding keys past the memory cap", calls + colliding_keys(4097, 8191), stopped_running,
       "not enough memory"},
      {"the endless loop", calls + "while true do end", stopped_running,
       "after 1000000 instructions"},
      {"comparing 64 KB texts", calls + endless_compares, stopped_by_the_clock},
      {"comparing 8 KB texts of one unassigned character", calls + collating_compare, runs},
      {"comparing 64 KB texts of it", calls + endless_collating_compares, stopped_running,
       "script stopped after"},
  };
  const collating_locale player_locale(dir);
  ASSERT_TRUE(player_locale.set) << "cannot make " << collating_locale::name;
  ASSERT_TRUE(collating_locale::collates());
  for (const char* locale : {"C", collating_locale::name}) {
    ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr) << locale;
    for (const char* file : {"hiscores.lua", "savedgame.sav"}) {
      for (const auto& c : cases) {
        const std::string what = std::string(locale) + ", " + file + ", " + c.what;
        if (c.end != too_large) {
          ASSERT_LE(c.text.size(), script_file_cap) << what;
        }
        write_text(file, c.text);
        hiscores[0] = 3;
        const auto t0 = std::chrono::steady_clock::now();
        const run_output r = run_file(file);
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        EXPECT_LT(s, load_bound_s) << what;
        if (c.end == runs) {
          EXPECT_EQ(r.err, "") << what;
        } else if (c.end == too_large) {
          EXPECT_EQ(r.err, std::string("-- cannot read ") + file + ": larger than 8 KB\n") << what;
        } else {
          EXPECT_TRUE(one_error_line(r.err)) << what << ": " << r.err;
          EXPECT_NE(r.err.find(c.error), std::string::npos) << what << ": " << r.err;
        }
        if (c.end == stopped_by_the_clock) {
          // The time it says is the time it took.
          EXPECT_GE(stopped_after_ms(r.err), 1000) << what << ": " << r.err;
          EXPECT_LE(stopped_after_ms(r.err), s * 1000) << what << ": " << r.err;
        }
        // A save counts only whole; a table keeps what ran before a stop.
        const bool save = std::string(file) == "savedgame.sav";
        const bool ran = save ? c.end == runs : c.end != too_large && c.end != not_compiled;
        EXPECT_EQ(r.result, save && c.end != runs ? -1 : 0) << what;
        EXPECT_EQ(hiscores[0], ran ? 7 : 3) << what;
        EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), locale) << what;
        EXPECT_EQ(collating_locale::collates(), locale != std::string("C")) << what;
      }
    }
  }
}

// A compile that outlasts the budget (no text within the file cap does, on
// this machine) is refused whatever the compiler made of the part it got,
// and its line says how long the load had taken.
TEST_F(bad_input, a_compile_that_outlasts_the_budget_runs_nothing) {
  testing::internal::CaptureStderr();
  const bool ran = run_script_text("hiscores.lua", "set_scores(7)",
                                   load_clock::now() - std::chrono::milliseconds(1500));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(ran);
  EXPECT_EQ(hiscores[0], 0);
  EXPECT_TRUE(one_error_line(err)) << err;
  EXPECT_GE(stopped_after_ms(err), 1500) << err;
  EXPECT_LT(stopped_after_ms(err), 1600) << err;
}

// LOAD GAME on a save that is there but cannot be used: refused on screen
// like a missing one, the title menu kept, nothing of the save applied, and
// the file left for the player to mend.
TEST_F(bad_input, a_save_that_cannot_be_loaded_is_refused_and_kept) {
  // Every script function, then a stop.
  const std::string calls =
      "get_player_status(50,40,9,8,7,6,5,4,3)\nset_inventory(1, 7)\nset_inventory(21, 6)\n"
      "equip(1,2,3,9)\nset_scores(99)\nset_names('X')\nset_floor(5)\n";
  const char* broken = "Savedgame.sav can't be loaded.";
  const char* closed = "Savedgame.sav can't be opened.";
  const struct {
    const char* what;
    std::string text;
    const char* heading;
    bool (*spoil)() = nullptr;  // after writing the text; false: not possible here
  } cases[] = {
      {"a syntax error on its one line", "get_player_status(50,40", broken},
      {"a call of a missing function", calls + "print('x')", broken},
      {"an endless loop", calls + "while true do end", broken},
      {"a text the clock stops", calls + endless_compares, broken},
      {"larger than 8 KB", calls, broken,
       [] { return truncate("savedgame.sav", script_file_cap + 1) == 0; }},
      // Root reads a file of any mode, so that case needs another user.
      {"unreadable", calls, closed,
       [] { return geteuid() != 0 && chmod("savedgame.sav", 0) == 0; }},
      {"a link to itself", "", closed,
       [] {
         return unlink("savedgame.sav") == 0 && symlink("savedgame.sav", "savedgame.sav") == 0;
       }},
  };
  for (const auto& c : cases) {
    harness::start_game();
    write_text("savedgame.sav", c.text);
    if (c.spoil && !c.spoil()) continue;
    const std::string bytes = read_text("savedgame.sav");
    scene = scene_title;
    pos = 1;
    harness::hold({ALLEGRO_KEY_ENTER});
    testing::internal::CaptureStderr();
    harness::frame();
    const std::string err = testing::internal::GetCapturedStderr();
    harness::hold({});
    harness::frames(3);
    EXPECT_EQ(scene, scene_title) << c.what;
    ASSERT_EQ(harness::seen.boxes.size(), 1u) << c.what;
    EXPECT_EQ(harness::seen.boxes[0], "File not loaded.") << c.what;
    EXPECT_EQ(harness::seen.headings[0], c.heading) << c.what;
    EXPECT_TRUE(err.empty() || one_error_line(err)) << c.what << ": " << err;
    // The start values, as before LOAD GAME.
    EXPECT_EQ(player.maxhealth, 10) << c.what;
    EXPECT_EQ(player.health, 10) << c.what;
    EXPECT_EQ(player.level, 1) << c.what;
    EXPECT_EQ(player.score, 0u) << c.what;
    EXPECT_EQ(*inventory.slot(1), 1) << c.what;
    EXPECT_EQ(*inventory.slot(21), 0) << c.what;
    EXPECT_EQ(inventory.wpn_id, 0) << c.what;
    EXPECT_EQ(inventory.current_item, 4) << c.what;
    EXPECT_EQ(_floor, 1) << c.what;
    EXPECT_EQ(hiscores[0], 0) << c.what;
    EXPECT_EQ(name_hiscores[0], "") << c.what;
    chmod("savedgame.sav", 0644);
    EXPECT_EQ(read_text("savedgame.sav"), bytes) << c.what;
    unlink("savedgame.sav");
  }
}

// A file of the cap is read whole; one byte more is not read at all.
TEST_F(bad_input, a_file_larger_than_the_bound_is_not_read) {
  for (const std::size_t size : {script_file_cap, script_file_cap + 1}) {
    std::string text = "set_scores(9)";
    text.resize(size, ' ');
    write_text("hiscores.lua", text);
    hiscores[0] = 0;
    const run_output r = run_file("hiscores.lua");
    const bool read = size <= script_file_cap;
    EXPECT_EQ(r.err, read ? "" : "-- cannot read hiscores.lua: larger than 8 KB\n") << size;
    EXPECT_EQ(hiscores[0], read ? 9 : 0) << size;
  }
}

TEST_F(bad_input, a_byte_order_mark_and_a_first_comment_line_are_skipped) {
  // As the interpreter's own file loader does; the line numbers stay right.
  const run_output bom = run_script("\xEF\xBB\xBFset_scores(3)");
  EXPECT_EQ(bom.err, "");
  EXPECT_EQ(hiscores[0], 3);
  const run_output hash = run_script("#!/usr/bin/env lua\nset_scores(4)\nset_floor(");
  EXPECT_EQ(hiscores[0], 3) << "a syntax error runs nothing";
  EXPECT_NE(hash.err.find("script.lua:3:"), std::string::npos) << hash.err;
  run_script("#!/usr/bin/env lua\nset_scores(4)");
  EXPECT_EQ(hiscores[0], 4);
}

// Each loaded value lands in the range where every rule using it stays
// defined; what a real game writes is kept exactly.
TEST_F(bad_input, loaded_player_values_are_brought_into_range) {
  const int top = 10'000'000;  // the ceiling of the player's counts
  const struct {
    const char* what;
    const char* status;  // the nine arguments of get_player_status
    int maxhp, hp, maxmp, mp, str, intel, level, exp;
    unsigned score;
  } cases[] = {
      {"a real game's values", "48,61,23,0,30,25,19,198,4294967295", 48, 61, 23, 0, 30, 25, 19, 198,
       4294967295u},
      {"the largest ints",
       "2147483647,2147483647,2147483647,2147483647,2147483647,2147483647,"
       "2147483647,2147483647,2147483647",
       top, top, top, top, top, top, top, top, 2147483647u},
      {"the smallest ints",
       "-2147483648,-2147483648,-2147483648,-2147483648,-2147483648,"
       "-2147483648,-2147483648,-2147483648,-2147483648",
       1, 1, 0, 0, 0, 0, 0, 0, 2147483648u},
      {"2^31, 2^29 and 2^28", "2^31,1,1,1,2^29,2^28,2^31,0,0", 1, 1, 1, 1, top, top, 0, 0, 0},
      {"no maximum health: 0", "0,0,5,5,2,2,1,0,0", 1, 1, 5, 5, 2, 2, 1, 0, 0},
      {"no maximum health: 1e308", "1e308,10", 1, 10, 0, 0, 0, 0, 0, 0, 0},
      {"no maximum health: 1/0", "1/0,10", 1, 10, 0, 0, 0, 0, 0, 0, 0},
      {"no maximum health: 2^53", "2^53,10", 1, 10, 0, 0, 0, 0, 0, 0, 0},
      {"no maximum health: 'abc'", "'abc',10", 1, 10, 0, 0, 0, 0, 0, 0, 0},
      {"no maximum health: nil", "nil,10", 1, 10, 0, 0, 0, 0, 0, 0, 0},
      {"no maximum health: {}", "{},10", 1, 10, 0, 0, 0, 0, 0, 0, 0},
      {"no maximum health: true", "true,10", 1, 10, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const run_output r = run_script(std::string("get_player_status(") + c.status + ")");
    EXPECT_EQ(r.err, "") << c.what;
    EXPECT_EQ(player.maxhealth, c.maxhp) << c.what;
    EXPECT_EQ(player.health, c.hp) << c.what;
    EXPECT_EQ(player.maxmana, c.maxmp) << c.what;
    EXPECT_EQ(player.mana, c.mp) << c.what;
    EXPECT_EQ(player.strength, c.str) << c.what;
    EXPECT_EQ(player.intelligence, c.intel) << c.what;
    EXPECT_EQ(player.level, c.level) << c.what;
    EXPECT_EQ(player.experience, c.exp) << c.what;
    EXPECT_EQ(player.score, c.score) << c.what;
  }
  for (const auto& [text, floor] :
       {std::pair{"1", 1}, {"10", 10}, {"0", 1}, {"-5", 1}, {"11", 10}, {"2147483647", 10}}) {
    run_script(std::string("set_floor(") + text + ")");
    EXPECT_EQ(_floor, floor) << text;
  }
}

// Whole frames on a save with the values that used to overflow: touched by a
// slime, swinging, throwing, casting, then passing the floor. Under the
// sanitizers an overflow would abort here.
TEST_F(bad_input, extreme_saves_play_without_overflow_or_an_endless_knock_out) {
  const struct {
    const char* what;
    const char* status;
    const char* floor;
  } cases[] = {
      {"level 2^31 - 1", "10,10,5,5,2,2,2147483647,0,0", "2"},
      {"level -2^31", "10,10,5,5,2,2,-2147483648,0,0", "2"},
      {"level 2^31, wrapped", "10,10,5,5,2,2,2^31,0,0", "2"},
      {"strength 2^29", "10,10,5,5,536870912,2,1,0,0", "2"},
      {"strength 2^31 - 1", "10,10,5,5,2147483647,2,1,0,0", "2"},
      {"intelligence 2^28", "10,10,5,5,2,268435456,1,0,0", "2"},
      {"everything at its end",
       "2147483647,2147483647,2147483647,2147483647,2147483647,"
       "2147483647,2147483647,2147483647,-1",
       "2147483647"},
      {"no maximum health", "0,0,5,5,2,2,1,0,0", "2"},
      {"nothing at all", "", "nil"},
  };
  for (const auto& c : cases) {
    harness::start_game();
    write_text("savedgame.sav", save_with(c.status, c.floor));
    ASSERT_EQ(app.loadLuaScript("savedgame.sav"), 0) << c.what;
    scene = scene_game;
    const int health_before = player.health;
    const auto slime_on_the_player = [] {
      slimes[0].x = player.x + 2;
      slimes[0].y = player.y;
      slimes[0].destroyed = false;
      slimes[0].frame = 0;
      slimes[0].hp = 50;
    };
    slime_on_the_player();
    harness::hold({});
    harness::frame();
    // One touch costs the slime's damage less the defence, not the game.
    if (health_before >= 10) {
      EXPECT_GE(player.health, 1) << c.what;
    }
    const std::initializer_list<int> steps[] = {
        {ALLEGRO_KEY_SPACE}, {ALLEGRO_KEY_LCTRL}, {ALLEGRO_KEY_LSHIFT}, {ALLEGRO_KEY_RIGHT}};
    for (const auto& keys : steps) {
      for (int i = 0; i < 20; i++) {
        slime_on_the_player();
        harness::hold(keys);
        harness::frame();
        harness::hold({});
        harness::frame();
      }
    }
    // A loaded game is playable: no knock-out box, or at most one.
    EXPECT_LE(harness::seen.boxes.size(), 1u) << c.what;
    harness::frames(5);
    EXPECT_LE(harness::seen.boxes.size(), 1u) << c.what << ": a box per frame";
    // Passing the floor counts it on.
    scene = scene_floor_passed;
    lets_wait = true;
    harness::frame();
    EXPECT_GE(_floor, 2) << c.what;
    EXPECT_LE(_floor, 11) << c.what;
  }
}

// A name as long as the file may hold is cut to what the name entry allows,
// and the table written from it is read back whole at the next start.
TEST_F(bad_input, long_names_are_cut_and_the_table_written_reads_back) {
  const std::string long_name(8'000, 'N');
  write_text("hiscores.lua", "set_scores(900,800)\nset_names('" + long_name +
                                 "', '\\xff\\0\\t\"\\\\\\n\\r" + std::string(40, 'Z') + "')");
  const run_output r = run_file("hiscores.lua");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(name_hiscores[0], std::string(29, 'N'));
  const std::string second = std::string("\xff\0\t\"\\\n\r", 7) + std::string(22, 'Z');
  EXPECT_EQ(name_hiscores[1], second);
  EXPECT_EQ(hiscores[0], 900);
  app.writeHiscores();
  EXPECT_LT(read_text("hiscores.lua").size(), 1000u);
  reset_persist_globals();
  const run_output again = run_file("hiscores.lua");
  EXPECT_EQ(again.err, "");
  EXPECT_EQ(name_hiscores[0], std::string(29, 'N'));
  EXPECT_EQ(name_hiscores[1], second);
  EXPECT_EQ(hiscores[1], 800);
}
