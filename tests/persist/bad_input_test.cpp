// Files a hostile or careless hand made: each must end in a bounded time with
// the outcome of a broken or a missing file, and what a script hands the game
// must leave every rule defined. Run under the sanitizers too, where an
// overflow in a rule aborts.
#include <allegro5/allegro.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "harness/harness.h"
#include "objects/obj_enemy_slime.h"
#include "persist/file_names.h"
#include "persist/persist_globals.h"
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
    // The save: the missing-save box and nothing else, so the title stays.
    ASSERT_EQ(k.make("savedgame.sav"), 0) << k.what;
    harness::seen.boxes.clear();
    const run_output save = run_file("savedgame.sav");
    EXPECT_EQ(save.result, -1) << k.what;
    EXPECT_EQ(save.out, "") << k.what;
    EXPECT_EQ(save.err, "") << k.what;
    ASSERT_EQ(harness::seen.boxes.size(), 1u) << k.what;
    EXPECT_EQ(harness::seen.boxes[0], "File not found.");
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

TEST_F(bad_input, a_file_larger_than_the_bound_is_not_read) {
  // Sparse, so the test writes nothing: five megabytes of zero bytes.
  write_text("hiscores.lua", "set_scores(9)\n");
  ASSERT_EQ(truncate("hiscores.lua", 5 << 20), 0);
  const run_output r = run_file("hiscores.lua");
  EXPECT_EQ(r.err, "-- cannot read hiscores.lua: larger than 4 MB\n");
  EXPECT_EQ(hiscores[0], 0);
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

// A name as long as the file may be is cut to what the name entry allows,
// and the table written from it is read back whole at the next start.
TEST_F(bad_input, long_names_are_cut_and_the_table_written_reads_back) {
  const std::string long_name(2'000'000, 'N');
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
