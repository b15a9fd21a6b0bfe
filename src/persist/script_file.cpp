#include "persist/script_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

std::string failure(const char* what, const char* file, const char* why) {
  return std::string("cannot ") + what + " " + file + ": " + why;
}

constexpr const char* too_large = "larger than 8 KB";
static_assert(script_file_cap == 8u << 10, "the error names the cap");

}  // namespace

script_file read_script_file(const char* file) {
  script_file f;
  // O_NONBLOCK: opening a FIFO must not wait for a writer that never comes.
  const int fd = open(file, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    f.missing = errno == ENOENT;
    f.error = failure("open", file, std::strerror(errno));
    return f;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    f.error = failure("open", file, "not a regular file");
    return f;
  }
  f.opened = true;
  if (static_cast<unsigned long long>(st.st_size) > script_file_cap) {
    close(fd);
    f.error = failure("read", file, too_large);
    return f;
  }
  // Room for one byte more than the size seen, to notice a file that grew;
  // never more than one byte past the cap.
  std::string& t = f.text;
  t.resize(static_cast<std::size_t>(st.st_size) + 1);
  std::size_t have = 0;
  for (;;) {
    if (have == t.size()) {
      if (have > script_file_cap) break;
      t.resize(std::min(2 * t.size(), script_file_cap + 1));
    }
    const ssize_t n = read(fd, t.data() + have, t.size() - have);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      f.error = failure("read", file, std::strerror(errno));
      break;
    }
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  close(fd);
  if (f.error.empty() && have > script_file_cap) f.error = failure("read", file, too_large);
  t.resize(f.error.empty() ? have : 0);
  return f;
}
