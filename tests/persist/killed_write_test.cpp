// Writers killed at any moment, alone or two at once in the same folder:
// each file is always one whole version that a writer wrote, and what the
// kills left of the writes (their temporary files) is removed at the next
// start, so nothing piles up. Each kill loop also checks that enough kills
// landed inside a write, so a run that never cut a write short fails
// instead of passing without testing anything.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "persist/atomic_file.h"
#include "persist/file_names.h"
#include "persist/persist_globals.h"
#include "persist_fixture.h"
#include "player/obj_player.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"

using namespace persist_test;

namespace {

class killed_write : public in_temp_dir {};

// A child that exits by itself had a write fail: the parent kills every
// writer, so a writer ends on its own only through this.
constexpr int failed_write_exit = 3;

// Starts a child that runs `write(i)` for i = 0, 1, 2, ... until it is
// killed; a `write` that returns false ends it with failed_write_exit.
pid_t start_writer(const std::function<bool(int)>& write) {
  const pid_t child = fork();
  if (child == 0) {
    for (int i = 0;; i++)
      if (!write(i)) _exit(failed_write_exit);
  }
  return child;
}

// Kills `child` and tells whether it was still writing (not ended by a
// failed write).
bool kill_writer(pid_t child) {
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status);
}

bool is_leftover(const std::string& name) {
  return is_temporary_file_of(name, save_game_file) || is_temporary_file_of(name, hiscores_file);
}

std::vector<std::string> names_in_folder() {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator("."))
    names.push_back(e.path().filename());
  return names;
}

// Version v of both files' values.
void set_version(int v) {
  hiscores[0] = 1000 + v;
  name_hiscores[0] = v ? "NEW" : "OLD";
  player.score = 500u + static_cast<unsigned>(v);
  _floor = 2 + v;
}

// The kill loops run a fixed number of rounds (a few seconds each here) and
// require this many of their kills to cut a write short.
constexpr int rounds = 300;
constexpr int kills_inside_a_write = 30;

}  // namespace

TEST_F(killed_write, each_file_is_always_the_old_or_the_new_one) {
  std::string save[2], table[2];
  for (int v : {1, 0}) {
    set_version(v);
    app.writeSaveFile();
    app.writeHiscores();
    save[v] = read_text(save_game_file);
    table[v] = read_text(hiscores_file);
  }
  std::mt19937 rng(18);
  int cut_short = 0;  // kills that left a temporary file
  for (int round = 0; round < rounds; round++) {
    const pid_t child = start_writer([](int i) {
      set_version((i + 1) % 2);
      app.writeSaveFile();
      app.writeHiscores();
      return true;
    });
    ASSERT_GT(child, 0);
    usleep(rng() % 2000);
    kill_writer(child);

    const std::string s = read_text(save_game_file), t = read_text(hiscores_file);
    ASSERT_TRUE(s == save[0] || s == save[1]) << "round " << round << ": a torn save\n" << s;
    ASSERT_TRUE(t == table[0] || t == table[1]) << "round " << round << ": a torn table\n" << t;
    int left = 0;
    for (const std::string& name : names_in_folder()) {
      ASSERT_TRUE(name == save_game_file || name == hiscores_file || is_leftover(name))
          << "round " << round << ": " << name;
      left += is_leftover(name);
    }
    ASSERT_LE(left, 1) << "round " << round << ": one writer, one write at a time";
    cut_short += left;
    remove_unfinished_writes();  // as the next start does
    ASSERT_EQ(names_in_folder().size(), 2u) << "round " << round << ": a leftover stayed";
  }
  EXPECT_GE(cut_short, kills_inside_a_write)
      << "only " << cut_short << " of " << rounds
      << " kills landed inside a write: the loop did not test what a kill does to a write";
}

TEST_F(killed_write, two_writers_killed_at_random_leave_one_whole_version_of_each_file) {
  // Two copies of the game writing both files, each running the start-up's
  // clean-up before each pair of writes, as a copy starting beside the other
  // does. The texts are long, so a writer is often in the middle of one when
  // the other renames or cleans up.
  const char* const files[2] = {save_game_file, hiscores_file};
  std::string texts[2][2][2];  // by file, writer and version
  std::set<std::string> versions;
  for (int f = 0; f < 2; f++) {
    for (int w = 0; w < 2; w++) {
      for (int v = 0; v < 2; v++) {
        std::string& t = texts[f][w][v];
        t = std::string(files[f]) + " of writer " + std::to_string(w) + ", version " +
            std::to_string(v) + "\n";
        for (int line = 0; line < 3000; line++) t += std::to_string(line) + " " + t.substr(0, 40);
        versions.insert(t);
      }
    }
  }
  for (int f = 0; f < 2; f++) ASSERT_TRUE(replace_file_atomically(files[f], texts[f][0][0]));
  write_text("savedgame.sav.backup", "the player's own copy");

  std::mt19937 rng(21);
  int cut_short = 0;  // rounds whose kills left a temporary file
  for (int round = 0; round < rounds; round++) {
    pid_t writers[2];
    for (int w = 0; w < 2; w++) {
      writers[w] = start_writer([&, w](int i) {
        remove_unfinished_writes();
        return replace_file_atomically(files[0], texts[0][w][i % 2]) &&
               replace_file_atomically(files[1], texts[1][w][i % 2]);
      });
      ASSERT_GT(writers[w], 0);
    }
    usleep(rng() % 3000);
    const bool first_ran = kill_writer(writers[0]);
    usleep(rng() % 1000);
    const bool second_ran = kill_writer(writers[1]);
    ASSERT_TRUE(first_ran && second_ran)
        << "round " << round << ": a write failed while the other writer ran";

    for (const char* file : files) {
      const std::string t = read_text(file);
      ASSERT_EQ(versions.count(t), 1u)
          << "round " << round << ": " << file << " is torn (" << t.size() << " bytes)\n"
          << t.substr(0, 80);
    }
    int left = 0;
    for (const std::string& name : names_in_folder()) {
      ASSERT_TRUE(name == save_game_file || name == hiscores_file ||
                  name == "savedgame.sav.backup" || is_leftover(name))
          << "round " << round << ": " << name;
      left += is_leftover(name);
    }
    ASSERT_LE(left, 2) << "round " << round << ": two writers, one write each at a time";
    cut_short += left > 0;
    remove_unfinished_writes();
    ASSERT_EQ(names_in_folder().size(), 3u) << "round " << round << ": a leftover stayed";
  }
  EXPECT_EQ(read_text("savedgame.sav.backup"), "the player's own copy");
  EXPECT_GE(cut_short, kills_inside_a_write)
      << "only " << cut_short << " of " << rounds
      << " rounds killed a writer inside a write: the loop did not test what it is for";
}

TEST_F(killed_write, the_start_removes_only_the_leftovers_of_the_game_s_own_writes) {
  // Each name in the folder at the start, and whether the start removes it.
  // Only a regular file of the temporary shape that no writer holds is a
  // leftover; a write in progress holds its file locked.
  const struct {
    const char* name;
    bool removed;
  } cases[] = {
      {"savedgame.sav.4242-0123abcd.tmp", true},
      {"hiscores.lua.1-ffffffff.tmp", true},
      {"savedgame.sav.backup", false},
      {"savedgame.sav.tmp", false},
      {"hiscores.lua.tmp", false},
      {"savedgame.sav.4242-0123ABCD.tmp", false},
      {"savedgame.sav.4242-0123abc.tmp", false},
      {"savedgame.sav.4242-0123abcde.tmp", false},
      {"savedgame.sav.-0123abcd.tmp", false},
      {"savedgame.sav.12345678901-0123abcd.tmp", false},
      {"savedgame.sav.4242-0123abcd.tmp.old", false},
      {"savedgame.sav4242-0123abcd.tmp", false},
      {"my.savedgame.sav.4242-0123abcd.tmp", false},
      {"notes.txt.4242-0123abcd.tmp", false},
  };
  for (const auto& c : cases) write_text(c.name, "some text");
  // Left without the owner's write permission (a umask that takes it): on a
  // local disk a lock needs no more than reading.
  chmod("hiscores.lua.1-ffffffff.tmp", 0444);
  // A live writer's file, a folder and a link under the temporary shape.
  write_text("hiscores.lua.77-00000000.tmp", "set_scores(");
  // Held as its writer holds it: open for writing, which a record lock needs.
  const int held = open("hiscores.lua.77-00000000.tmp", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  ASSERT_EQ(mkdir("savedgame.sav.78-00000000.tmp", 0755), 0);
  write_text("savedgame.sav.78-00000000.tmp/inside", "kept");
  write_text("elsewhere", "not ours");
  ASSERT_EQ(symlink("elsewhere", "savedgame.sav.79-00000000.tmp"), 0);
  // A hard link is a regular file too: the file it names elsewhere must not
  // be opened at all, which inotify would see.
  ASSERT_EQ(link("elsewhere", "hiscores.lua.80-00000000.tmp"), 0);
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, "elsewhere", IN_OPEN | IN_CLOSE_WRITE), 0);

  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  harness::start_game();
  testing::internal::GetCapturedStdout();
  testing::internal::GetCapturedStderr();
  // Before anything here reads it through the symbolic link.
  alignas(inotify_event) char events[4096];
  EXPECT_EQ(read(watch, events, sizeof events), -1) << "the file behind a hard link was opened";
  close(watch);

  for (const auto& c : cases) EXPECT_EQ(!exists(c.name), c.removed) << c.name;
  EXPECT_EQ(read_text("savedgame.sav.backup"), "some text");
  EXPECT_TRUE(exists("hiscores.lua.77-00000000.tmp")) << "a write in progress was removed";
  EXPECT_EQ(read_text("savedgame.sav.78-00000000.tmp/inside"), "kept");
  EXPECT_EQ(read_text("savedgame.sav.79-00000000.tmp"), "not ours");
  EXPECT_TRUE(exists("hiscores.lua.80-00000000.tmp"));
  EXPECT_EQ(read_text("elsewhere"), "not ours");

  // Once its writer is gone (the kernel drops the lock), it is a leftover.
  close(held);
  remove_unfinished_writes();
  EXPECT_FALSE(exists("hiscores.lua.77-00000000.tmp"));
}
