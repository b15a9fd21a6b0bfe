// A crash or a full disk in the middle of a write must not cost the player
// the previous save or table, and neither may a second copy of the game
// writing the same files. Each write makes a temporary file of its own in
// the same folder (so the rename cannot cross file systems) under a name
// nobody else uses, and only a complete, flushed file replaces the old one.
// The writer holds a lock on its temporary file from creation until after
// the rename: the kernel drops it when the writer dies, so a start-up can
// tell a leftover of a killed write from a write in progress.
#include "persist/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "persist/file_names.h"

namespace {

constexpr const char* temporary_suffix = ".tmp";
constexpr int random_digits = 8;
// Every attempt after the first follows a name that something else already
// holds, which random names make all but impossible: the bound only keeps a
// folder that refuses every name from holding the game in the loop.
constexpr int name_attempts = 100;

bool write_all(int fd, const std::string& content) {
  const char* p = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    const ssize_t n = write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// Past a file-size limit the kernel sends SIGXFSZ, which by default ends the
// program; ignored, the write fails with EFBIG like a full disk.
class file_size_signal_ignored {
 public:
  file_size_signal_ignored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, &old_);
  }
  ~file_size_signal_ignored() { sigaction(SIGXFSZ, &old_, nullptr); }
  file_size_signal_ignored(const file_size_signal_ignored&) = delete;
  file_size_signal_ignored& operator=(const file_size_signal_ignored&) = delete;

 private:
  struct sigaction old_ {};
};

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

void report_not_saved(const std::string& path, const std::string& step, int error) {
  std::fprintf(stderr, "-- %s was not saved (%s: %s)\n", path.c_str(), step.c_str(),
               std::strerror(error));
  std::fflush(stderr);
}

// The random part of a temporary name. Uniqueness comes from the exclusive
// creation; randomness only makes a clash with another writer, or with
// something planted under a name, unlikely.
std::string random_hex() {
  unsigned char bytes[random_digits / 2];
  if (getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
    // No entropy yet: the clock and a count still differ from call to call.
    static unsigned count = 0;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const unsigned mix = static_cast<unsigned>(now.tv_nsec) * 2654435761u ^ ++count;
    std::memcpy(bytes, &mix, sizeof bytes);
  }
  static const char hex[] = "0123456789abcdef";
  std::string s;
  for (unsigned char b : bytes) {
    s += hex[b >> 4];
    s += hex[b & 15];
  }
  return s;
}

// True while `name` is still the file open at `fd` (and not a link or a
// file put there since).
bool name_is_file(const std::string& name, int fd) {
  struct stat by_name {};
  struct stat by_fd {};
  return lstat(name.c_str(), &by_name) == 0 && fstat(fd, &by_fd) == 0 &&
         by_name.st_dev == by_fd.st_dev && by_name.st_ino == by_fd.st_ino;
}

// Creates and locks a new temporary file for a write of `path`; its name goes
// to `temp`. -1 with errno set when no file could be made.
int create_own_temporary(const std::string& path, std::string& temp) {
  for (int attempt = 0; attempt < name_attempts; attempt++) {
    temp = path + "." + std::to_string(getpid()) + "-" + random_hex() + temporary_suffix;
    // EXCL and NOFOLLOW: the text goes to a new file of ours, never through
    // a file or a link that was already there.
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return -1;
    // A start-up's clean-up may take the new file between its creation and
    // the lock; it then removes the name, so the write takes a new one
    // rather than waiting. A file system without locks still gets the save;
    // the clean-up then leaves the file alone, since it cannot lock it.
    const bool taken = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (!taken && name_is_file(temp, fd)) return fd;
    close(fd);
  }
  errno = EEXIST;
  return -1;
}

// Opens a leftover so that its lock can be taken wherever a writer's can.
// Where flock is carried as a record lock over the whole file (an NFS
// client), an exclusive lock needs the file open for writing, which is how
// every writer holds its own; a file this user may not write is opened for
// reading, which is enough for flock on a local disk.
//
// Only a regular file with no other name is opened at all: a leftover of
// the game's own write has one link, and a hard link planted under its name
// would open a file elsewhere. The name is first pinned without opening
// anything for reading or writing (O_PATH, which takes no link), checked,
// and only that pinned file is then opened, through /proc, so nothing
// swapped in under the name meanwhile is ever opened. Without /proc the
// leftover stays.
int open_leftover(const std::string& name) {
  const int pinned = open(name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
  if (pinned < 0) return -1;
  struct stat st {};
  int fd = -1;
  if (fstat(pinned, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1) {
    const std::string by_fd = "/proc/self/fd/" + std::to_string(pinned);
    constexpr int flags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    fd = open(by_fd.c_str(), O_WRONLY | flags);
    if (fd < 0 && errno == EACCES) fd = open(by_fd.c_str(), O_RDONLY | flags);
  }
  close(pinned);
  return fd;
}

}  // namespace

bool is_temporary_file_of(const std::string& name, const std::string& file) {
  const std::string suffix = temporary_suffix;
  std::size_t i = file.size() + 1;
  if (name.size() < i || name.compare(0, file.size(), file) != 0 || name[file.size()] != '.')
    return false;
  const std::size_t pid_start = i;
  while (i < name.size() && name[i] >= '0' && name[i] <= '9') i++;
  const std::size_t pid_digits = i - pid_start;
  if (pid_digits < 1 || pid_digits > 10 || i >= name.size() || name[i] != '-') return false;
  i++;
  for (int d = 0; d < random_digits; d++, i++) {
    if (i >= name.size()) return false;
    const char c = name[i];
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return name.size() - i == suffix.size() && name.compare(i, suffix.size(), suffix) == 0;
}

bool replace_file_atomically(const std::string& path, const std::string& content) {
  const file_size_signal_ignored no_signal;
  std::string temp;
  const int fd = create_own_temporary(path, temp);
  if (fd < 0) {
    const int error = errno;
    report_not_saved(path, "cannot create " + temp, error);
    return false;
  }
  const char* step = nullptr;
  if (!write_all(fd, content))
    step = "cannot write";
  else if (fsync(fd) != 0)
    step = "cannot flush";
  int error = errno;
  if (!step && std::rename(temp.c_str(), path.c_str()) != 0) {
    step = "cannot rename";
    error = errno;
  }
  if (step) {
    // Still locked, so the name is this write's own.
    unlink(temp.c_str());
    close(fd);
    report_not_saved(path, std::string(step) + " " + temp, error);
    return false;
  }
  // The lock goes only now, after the rename: until then the clean-up of a
  // start-up must see the file as a write in progress. The text is flushed
  // already, so what close reports changes nothing on the disk.
  close(fd);
  // The rename is only durable once the folder's entry is on the disk. The
  // new file is in place either way, so a folder that cannot be flushed
  // (some file systems refuse it) is not a failed save.
  const int dir = open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return true;
}

void remove_unfinished_writes() {
  std::vector<std::string> leftovers;
  if (DIR* folder = opendir(".")) {
    while (const dirent* entry = readdir(folder)) {
      for (const char* file : {save_game_file, hiscores_file})
        if (is_temporary_file_of(entry->d_name, file)) leftovers.emplace_back(entry->d_name);
    }
    closedir(folder);
  }
  for (const std::string& name : leftovers) {
    const int fd = open_leftover(name);
    if (fd < 0) continue;
    struct stat st {};
    // A lock that cannot be taken belongs to a writer that is still alive.
    // Taken, it is held until the name is gone, and the name must still be
    // the file that was locked: a writer that lost the race to lock its own
    // new file sees the name gone and starts again. The file is the regular
    // one pinned, but one given a second name since is left alone too.
    if (fstat(fd, &st) == 0 && st.st_nlink == 1 && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        name_is_file(name, fd))
      unlink(name.c_str());
    close(fd);
  }
}
