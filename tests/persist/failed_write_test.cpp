// A write that fails keeps the previous file and says so in one line. The
// tests run as root, where permissions alone do not stop a write, so each
// failure is made in a child process: a read-only folder entered as the user
// "nobody" (the two files themselves writable), or a file-size limit that
// makes the disk look full in the middle of the text.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "persist/atomic_file.h"
#include "persist/file_names.h"
#include "persist/persist_globals.h"
#include "persist_fixture.h"
#include "player/obj_player.h"
#include "shell/obj_main.h"

using namespace persist_test;

namespace {

class failed_write : public in_temp_dir {};

constexpr uid_t nobody = 65534;

enum class failure { read_only_folder, disk_full };

// What the child that ran the write left: whether it ran to its end (a
// file-size limit must not end the program by its signal) and its error
// stream, through a pipe, which no file-size limit stops.
struct child_run {
  bool finished;
  std::string err;
};

// Runs `write` in a child in which writing into the folder fails.
template <class F>
child_run write_failing(failure how, F write) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return {false, ""};
  const pid_t child = fork();
  if (child == 0) {
    if (dup2(pipe_fds[1], STDERR_FILENO) < 0) _exit(2);
    if (how == failure::read_only_folder) {
      if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(2);
    } else {
      const rlimit limit{16, 16};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
    }
    write();
    _exit(0);
  }
  close(pipe_fds[1]);
  child_run r{false, ""};
  char buffer[256];
  for (ssize_t n; (n = read(pipe_fds[0], buffer, sizeof buffer)) > 0;) r.err.append(buffer, n);
  close(pipe_fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  r.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return r;
}

int files_in(const std::string& dir) {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) n += e.exists();
  return n;
}

}  // namespace

TEST_F(failed_write, both_writers_keep_the_old_file_and_say_why) {
  const struct {
    const char* file;
    void (obj_main::*writer)();
  } writers[] = {{"hiscores.lua", &obj_main::writeHiscores},
                 {"savedgame.sav", &obj_main::writeSaveFile}};
  for (const auto& w : writers) {
    for (failure how : {failure::read_only_folder, failure::disk_full}) {
      const bool full = how == failure::disk_full;
      const std::string what = std::string(w.file) + (full ? ", disk full" : ", read-only");
      const std::string old_text = "-- the old file, longer than the limit of sixteen bytes\n";
      write_text(w.file, old_text);
      chmod(w.file, 0666);  // the file itself could be written in place
      if (!full) chmod(dir.c_str(), 0555);
      hiscores[0] = 4242;
      const child_run r = write_failing(how, [&] { (app.*w.writer)(); });
      EXPECT_TRUE(r.finished) << what;
      chmod(dir.c_str(), 0755);
      EXPECT_EQ(read_text(w.file), old_text) << what;
      EXPECT_EQ(files_in(dir), 1) << what << ": a temporary file was left";
      // The line names the temporary file this write made, of the one
      // temporary shape.
      const std::string head = "-- " + std::string(w.file) + " was not saved (" +
                               (full ? "cannot write " : "cannot create ");
      const std::string tail =
          std::string(": ") + (full ? "File too large" : "Permission denied") + ")\n";
      const std::size_t colon = r.err.find(':');
      ASSERT_NE(colon, std::string::npos) << what << ": " << r.err;
      EXPECT_EQ(r.err.substr(0, head.size()), head) << what;
      EXPECT_TRUE(is_temporary_file_of(r.err.substr(head.size(), colon - head.size()), w.file))
          << what << ": " << r.err;
      EXPECT_EQ(r.err.substr(colon), tail) << what;
      std::filesystem::remove(w.file);
    }
  }
}

TEST_F(failed_write, the_same_writes_succeed_without_the_failure) {
  // Proves the failure above comes from the folder and the limit alone.
  write_text("hiscores.lua", "-- old\n");
  hiscores[0] = 4242;
  testing::internal::CaptureStderr();
  app.writeHiscores();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_NE(read_text("hiscores.lua").find("set_scores(4242,"), std::string::npos);
  struct stat st {};
  ASSERT_EQ(stat("hiscores.lua", &st), 0);
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);  // the mode a plain fopen gives
}

TEST_F(failed_write, nothing_planted_beside_the_files_stops_a_save_or_is_written_through) {
  // A folder that cannot be removed and a link, under names of the temporary
  // shape and under the file names with ".tmp": each write makes a new file
  // of its own and leaves them all as they were.
  write_text("elsewhere", "not ours\n");
  for (const char* name : {"savedgame.sav.tmp", "hiscores.lua.1-00000000.tmp"}) {
    ASSERT_EQ(mkdir(name, 0755), 0);
    write_text(std::string(name) + "/inside", "kept");
  }
  for (const char* name : {"hiscores.lua.tmp", "savedgame.sav.1-00000000.tmp"})
    ASSERT_EQ(symlink("elsewhere", name), 0);
  testing::internal::CaptureStderr();
  app.writeHiscores();
  app.writeSaveFile();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(read_text("hiscores.lua").rfind("-- Do not remove this file!\n", 0), 0u);
  EXPECT_EQ(read_text("savedgame.sav").rfind(std::string(save_game_first_line) + "\n", 0), 0u);
  EXPECT_EQ(read_text("elsewhere"), "not ours\n");
  for (const char* name : {"savedgame.sav.tmp", "hiscores.lua.1-00000000.tmp"})
    EXPECT_EQ(read_text(std::string(name) + "/inside"), "kept") << name;
  for (const char* name : {"hiscores.lua.tmp", "savedgame.sav.1-00000000.tmp"})
    EXPECT_EQ(read_text(name), "not ours\n") << name;
  EXPECT_EQ(files_in(dir), 7);  // the two files, the planted four and their target
}
