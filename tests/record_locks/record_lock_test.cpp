// The start-up's clean-up where flock is a record lock over the whole file,
// as on an NFS client: it still takes the lock of a leftover, so it removes
// what killed writes left, and still cannot take a live writer's. The kill
// tests of the persist suite run in this suite too, under the same locks.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "persist/atomic_file.h"
#include "persist_fixture.h"

using namespace persist_test;

namespace {

class record_locks : public in_temp_dir {};

}  // namespace

TEST_F(record_locks, an_exclusive_lock_needs_the_file_open_for_writing) {
  // The stand-in is the flock in use: without it every case below passes
  // on a local disk and shows nothing.
  write_text("file", "text");
  const int reading = open("file", O_RDONLY | O_CLOEXEC);
  const int writing = open("file", O_WRONLY | O_CLOEXEC);
  const int other = open("file", O_RDWR | O_CLOEXEC);
  ASSERT_TRUE(reading >= 0 && writing >= 0 && other >= 0);
  EXPECT_EQ(flock(reading, LOCK_EX | LOCK_NB), -1);
  EXPECT_EQ(errno, EBADF);
  EXPECT_EQ(flock(writing, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(flock(other, LOCK_EX | LOCK_NB), -1) << "a second open file takes a held lock";
  EXPECT_EQ(errno, EWOULDBLOCK);
  close(writing);
  EXPECT_EQ(flock(other, LOCK_EX | LOCK_NB), 0) << "closing the holder frees it";
  close(reading);
  close(other);
}

TEST_F(record_locks, the_clean_up_removes_leftovers_and_keeps_a_live_write) {
  const char* const leftovers[] = {"savedgame.sav.4242-0123abcd.tmp",
                                   "hiscores.lua.1-ffffffff.tmp"};
  for (const char* name : leftovers) write_text(name, "cut short");
  // Left without the owner's write permission, by a writer whose umask took
  // it: a user other than root can only open it for reading, which takes no
  // record lock, so it stays.
  chmod("hiscores.lua.1-ffffffff.tmp", 0444);
  write_text("savedgame.sav.77-00000000.tmp", "being written");
  const int writer = open("savedgame.sav.77-00000000.tmp", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(flock(writer, LOCK_EX | LOCK_NB), 0);

  remove_unfinished_writes();
  EXPECT_FALSE(exists("savedgame.sav.4242-0123abcd.tmp"));
  EXPECT_EQ(exists("hiscores.lua.1-ffffffff.tmp"), geteuid() != 0);
  EXPECT_EQ(read_text("savedgame.sav.77-00000000.tmp"), "being written");

  close(writer);
  remove_unfinished_writes();
  EXPECT_FALSE(exists("savedgame.sav.77-00000000.tmp")) << "its writer is gone";
}
