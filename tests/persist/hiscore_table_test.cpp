// The insertion into the table of the ten best and the high-score file.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "persist/persist_globals.h"
#include "persist_fixture.h"
#include "player/obj_player.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"

using namespace persist_test;

namespace {

class hiscore_table : public in_temp_dir {};

struct entry {
  std::int64_t score;  // wide enough to name unsigned scores above 2^31
  const char* name;
};

// Fills all ten ranks; those beyond the given rows get score 0 and an empty name, so nothing
// remains from an earlier case.
void set_table(const std::vector<entry>& rows) {
  for (int i = 0; i < 10; i++) {
    const entry e = i < static_cast<int>(rows.size()) ? rows[i] : entry{0, ""};
    // The table holds signed ints, so the score is cut to its 32 bits first: 2147483648 is stored
    // as -2147483648.
    hiscores[i] = static_cast<int>(static_cast<std::uint32_t>(e.score));
    name_hiscores[i] = e.name;
  }
}

void expect_table(const std::vector<entry>& rows, const char* what) {
  for (int i = 0; i < 10; i++) {
    const entry e = i < static_cast<int>(rows.size()) ? rows[i] : entry{0, ""};
    // Compared as unsigned on both sides, because a score from 2^31 up sits in the table as a
    // negative int.
    EXPECT_EQ(static_cast<std::uint32_t>(hiscores[i]), static_cast<std::uint32_t>(e.score))
        << what << ", rank " << i + 1;
    EXPECT_EQ(name_hiscores[i], e.name) << what << ", rank " << i + 1;
  }
}

}  // namespace

TEST_F(hiscore_table, insertion_cases) {
  // All ranks are taken, so an insertion must push the tenth row out: 150 replaces J's 100. A
  // score of 100 only ties with J and gets no place, since equal scores rank below those already
  // there.
  const std::vector<entry> full = {{1000, "A"}, {900, "B"}, {800, "C"}, {700, "D"}, {600, "E"},
                                   {500, "F"},  {400, "G"}, {300, "H"}, {200, "I"}, {100, "J"}};
  const struct {
    const char* what;
    // Rows left out of the before and after lists stand for empty ranks. The inserted row has an
    // empty name.
    std::vector<entry> before;
    // Ranking has to compare unsigned values. As a signed int 2^31 is negative and would land
    // below the 5 instead of above 2147483647.
    std::uint32_t score;
    int position;  // 0: no place
    std::vector<entry> after;
  } cases[] = {
      {"500 into zeros", {}, 500, 1, {{500, ""}}},
      {"600 between 700 and 500",
       {{900, "ANN"}, {700, "BEN"}, {500, "CID"}, {300, "DAN"}},
       600,
       3,
       {{900, "ANN"}, {700, "BEN"}, {600, ""}, {500, "CID"}, {300, "DAN"}}},
      {"500 below two 500s",
       {{900, "P"}, {500, "Q"}, {500, "R"}, {100, "S"}},
       500,
       4,
       {{900, "P"}, {500, "Q"}, {500, "R"}, {500, ""}, {100, "S"}}},
      {"beats only the tenth",
       full,
       150,
       10,
       {{1000, "A"},
        {900, "B"},
        {800, "C"},
        {700, "D"},
        {600, "E"},
        {500, "F"},
        {400, "G"},
        {300, "H"},
        {200, "I"},
        {150, ""}}},
      {"below every entry", full, 100, 0, full},
      {"0 into zeros", {}, 0, 0, {}},
      {"2^31 above all",
       {{2147483647, "MAX"}, {5, "V"}},
       2147483648u,
       1,
       {{2147483648u, ""}, {2147483647, "MAX"}, {5, "V"}}},
      {"above 2^31 but below a larger one",
       {{4294967295u, "TOP"}, {2147483648u, "MID"}},
       3000000000u,
       2,
       {{4294967295u, "TOP"}, {3000000000u, ""}, {2147483648u, "MID"}}},
  };
  for (const auto& c : cases) {
    set_table(c.before);
    // Starts as true so that a case with a place passes only if the insertion clears it.
    skip = true;
    position = 0;
    player.score = c.score;
    app.insert_hiscore();
    // The two outputs must agree: skip stays true exactly when position is 0. Positions count from
    // 1, while the table's indexes count from 0.
    EXPECT_EQ(skip, c.position == 0) << c.what;
    EXPECT_EQ(position, c.position) << c.what;
    expect_table(c.after, c.what);
  }
}

TEST_F(hiscore_table, reindex_from_the_last_rank_moves_nothing) {
  set_table({{9, "a"},
             {8, "b"},
             {7, "c"},
             {6, "d"},
             {5, "e"},
             {4, "f"},
             {3, "g"},
             {2, "h"},
             {1, "i"},
             {0, "j"}});
  // The argument is an index from 0, so 9 is the tenth rank. There is no row below it to shift
  // into, and both it and its neighbour must stay as they were.
  app.reindex(9);
  EXPECT_EQ(hiscores[9], 0);
  EXPECT_EQ(name_hiscores[9], "j");
  EXPECT_EQ(name_hiscores[8], "i");
}

TEST_F(hiscore_table, file_of_an_empty_table) {
  app.writeHiscores();
  // All ten ranks are written even when empty, so reading the file back sets every rank.
  EXPECT_EQ(read_text("hiscores.lua"),
            "-- Do not remove this file!\n"
            "set_scores(0,0,0,0,0,0,0,0,0,0)\n"
            "set_names(\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\")\n");
}

TEST_F(hiscore_table, file_round_trip_with_escaped_names_and_a_negative_score) {
  // The names hold what could end or break a quoted Lua string: quote, backslash, line feed and
  // carriage return. The closing brace and brackets must pass through as plain text.
  const std::vector<entry> table = {{2147483653u, "QUO\"TE"},
                                    {700, "BACK\\SLASH"},
                                    {600, "TWO\nLINES"},
                                    {500, "CR\rLF"},
                                    {400, "ZERO"},
                                    {300, ""},
                                    {200, "Z"},
                                    {100, "A B"},
                                    {50, "}"},
                                    {1, "]]"}};
  set_table(table);
  app.writeHiscores();
  const std::string text = read_text("hiscores.lua");
  // The first 45 characters are the 28 of the comment line with its line end, the 11 of the call's
  // opening and the first six of -2147483643, the signed form of 2147483653.
  EXPECT_EQ(text.substr(0, 45), "-- Do not remove this file!\nset_scores(-21474");
  // A line feed in a name is written as a backslash followed by a real line break, which Lua reads
  // back as one line feed.
  EXPECT_NE(text.find("\"QUO\\\"TE\",\"BACK\\\\SLASH\",\"TWO\\\nLINES\""), std::string::npos)
      << text;
  // The table is emptied between writing and reading, so the final comparison can be met only by
  // what the file holds.
  reset_persist_globals();
  const run_output r = run_file("hiscores.lua");
  EXPECT_EQ(r.err, "");
  expect_table(table, "after the round trip");
}

TEST_F(hiscore_table, the_real_interpreter_reads_the_file) {
  if (!have_lua_interpreter()) GTEST_SKIP() << "lua5.4 is not installed";
  set_table({{2147483653u, "Q\"\\\nR"}, {600, "BEN"}});
  app.writeHiscores();
  // The script stands in for the game: it defines the six functions, records what the file passes
  // to two of them and reports through its exit status. The raw literal hands the backslashes to
  // Lua untouched.
  write_text("check.lua", R"(
local s, n
function set_scores(...) s = table.concat({...}, ",") end
function set_names(...) n = {...} end
function set_inventory() end
function set_floor() end
function get_player_status() end
function equip() end
dofile("hiscores.lua")
local ok = s == "-2147483643,600,0,0,0,0,0,0,0,0" and #n == 10
  and n[1] == 'Q"\\\nR' and n[2] == "BEN" and n[10] == ""
os.exit(ok and 0 or 1)
)");
  EXPECT_EQ(std::system("lua5.4 check.lua"), 0);
}
