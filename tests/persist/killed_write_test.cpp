// A writer killed at any moment: each file is always its old or its new
// version, whole, and what the kill left of a write (its temporary file) is
// removed at the next start, so nothing piles up.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "harness/harness.h"
#include "persist/atomic_file.h"
#include "persist/persist_globals.h"
#include "persist_fixture.h"
#include "player/obj_player.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"

using namespace persist_test;

namespace {

class killed_write : public in_temp_dir {};

// Version v of both files' values.
void set_version(int v) {
  hiscores[0] = 1000 + v;
  name_hiscores[0] = v ? "NEW" : "OLD";
  player.score = 500u + static_cast<unsigned>(v);
  _floor = 2 + v;
}

void write_both() {
  app.writeSaveFile();
  app.writeHiscores();
}

}  // namespace

TEST_F(killed_write, each_file_is_always_the_old_or_the_new_one) {
  std::string save[2], table[2];
  for (int v : {1, 0}) {
    set_version(v);
    write_both();
    save[v] = read_text("savedgame.sav");
    table[v] = read_text("hiscores.lua");
  }
  std::mt19937 rng(18);
  int cut_short = 0;  // kills that left a temporary file
  for (int round = 0; round < 300; round++) {
    const pid_t child = fork();
    if (child == 0) {
      for (int v = 1;; v ^= 1) {
        set_version(v);
        write_both();
      }
    }
    ASSERT_GT(child, 0);
    usleep(rng() % 2000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    const std::string s = read_text("savedgame.sav"), t = read_text("hiscores.lua");
    ASSERT_TRUE(s == save[0] || s == save[1]) << "round " << round << ": a torn save\n" << s;
    ASSERT_TRUE(t == table[0] || t == table[1]) << "round " << round << ": a torn table\n" << t;
    for (const auto& e : std::filesystem::directory_iterator(".")) {
      const std::string name = e.path().filename();
      ASSERT_TRUE(name == "savedgame.sav" || name == "hiscores.lua" ||
                  name == temporary_file_of("savedgame.sav") ||
                  name == temporary_file_of("hiscores.lua"))
          << "round " << round << ": " << name;
    }
    cut_short +=
        exists(temporary_file_of("savedgame.sav")) || exists(temporary_file_of("hiscores.lua"));
    remove_unfinished_writes();  // as the next start does
    ASSERT_FALSE(exists(temporary_file_of("savedgame.sav")));
    ASSERT_FALSE(exists(temporary_file_of("hiscores.lua")));
  }
  std::printf("killed_write: %d of 300 kills cut a write short\n", cut_short);
}

TEST_F(killed_write, the_start_removes_what_a_write_cut_short_left) {
  write_text("savedgame.sav.tmp", "half a save");
  write_text("hiscores.lua.tmp", "set_scores(");
  write_text("savedgame.sav.backup", "the player's own copy");
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  harness::start_game();
  testing::internal::GetCapturedStdout();
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(exists("savedgame.sav.tmp"));
  EXPECT_FALSE(exists("hiscores.lua.tmp"));
  EXPECT_TRUE(exists("savedgame.sav.backup"));
}
