// A write that fails keeps the previous file. The tests run as root, where
// permissions alone do not stop a write, so each failure is made in a child
// process: a read-only directory entered as the user "nobody", or a file-size
// limit that makes the disk look full in the middle of the text.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "persist/persist_globals.h"
#include "persist_fixture.h"
#include "player/obj_player.h"
#include "shell/obj_main.h"

using namespace persist_test;

namespace {

class failed_write : public in_temp_dir {};

constexpr uid_t nobody = 65534;

enum class failure { read_only_directory, disk_full };

// Runs `write` in a child in which writing into the directory fails.
// True when the child ran it to the end.
template <class F>
bool write_failing(failure how, F write) {
  const pid_t child = fork();
  if (child == 0) {
    if (how == failure::read_only_directory) {
      if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(2);
    } else {
      signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG
      const rlimit limit{16, 16};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
    }
    write();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int files_in(const std::string& dir) {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) n += e.exists();
  return n;
}

}  // namespace

TEST_F(failed_write, both_writers_keep_the_old_file) {
  const struct {
    const char* file;
    void (obj_main::*writer)();
  } writers[] = {{"hiscores.lua", &obj_main::writeHiscores},
                 {"savedgame.sav", &obj_main::writeSaveFile}};
  for (const auto& w : writers) {
    for (failure how : {failure::read_only_directory, failure::disk_full}) {
      const std::string what =
          std::string(w.file) + (how == failure::disk_full ? ", disk full" : ", read-only");
      const std::string old_text = "-- the old file, longer than the limit of sixteen bytes\n";
      write_text(w.file, old_text);
      if (how == failure::read_only_directory) chmod(dir.c_str(), 0555);
      hiscores[0] = 4242;
      EXPECT_TRUE(write_failing(how, [&] { (app.*w.writer)(); })) << what;
      chmod(dir.c_str(), 0755);
      EXPECT_EQ(read_text(w.file), old_text) << what;
      EXPECT_EQ(files_in(dir), 1) << what << ": a temporary file was left";
      std::filesystem::remove(w.file);
    }
  }
}

TEST_F(failed_write, the_same_writes_succeed_without_the_failure) {
  // Proves the failure above comes from the directory and the limit alone.
  write_text("hiscores.lua", "-- old\n");
  hiscores[0] = 4242;
  app.writeHiscores();
  EXPECT_NE(read_text("hiscores.lua").find("set_scores(4242,"), std::string::npos);
  struct stat st {};
  ASSERT_EQ(stat("hiscores.lua", &st), 0);
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);  // the mode a plain fopen gives
}
