// A crash or a full disk in the middle of a write must not cost the player
// the previous save or table: the new text goes to a temporary file in the
// same folder (so the rename cannot cross file systems) and only a complete,
// flushed file replaces the old one. The temporary name is fixed, so a write
// cut short leaves at most one file behind, which the next write or start
// removes.
#include "persist/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "persist/file_names.h"

namespace {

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

void report_not_saved(const std::string& path, const char* step, int error) {
  std::fprintf(stderr, "-- %s was not saved (%s: %s)\n", path.c_str(), step, std::strerror(error));
  std::fflush(stderr);
}

}  // namespace

std::string temporary_file_of(const std::string& path) { return path + ".tmp"; }

bool replace_file_atomically(const std::string& path, const std::string& content) {
  const std::string temp = temporary_file_of(path);
  const file_size_signal_ignored no_signal;
  // A leftover of a write cut short; EXCL and NOFOLLOW then make sure the
  // text goes to a new file of ours, not through a link planted there.
  unlink(temp.c_str());
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) {
    report_not_saved(path, ("cannot create " + temp).c_str(), errno);
    return false;
  }
  const char* step = nullptr;
  if (!write_all(fd, content))
    step = "cannot write";
  else if (fsync(fd) != 0)
    step = "cannot flush";
  int error = errno;
  if (close(fd) != 0 && !step) {
    step = "cannot write";
    error = errno;
  }
  if (!step && std::rename(temp.c_str(), path.c_str()) != 0) {
    step = "cannot rename";
    error = errno;
  }
  if (step) {
    unlink(temp.c_str());
    report_not_saved(path, (std::string(step) + " " + temp).c_str(), error);
    return false;
  }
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
  for (const char* file : {save_game_file, hiscores_file}) unlink(temporary_file_of(file).c_str());
}
