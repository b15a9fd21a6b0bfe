// flock as an NFS client carries it, linked into this suite in place of the
// C library's: a record lock over the whole file, owned by the open file as
// flock's own lock is, which for an exclusive lock needs the file open for
// writing.
#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

extern "C" int flock(int fd, int operation) noexcept {
  struct flock lock {};
  lock.l_whence = SEEK_SET;  // from 0, length 0: the whole file
  switch (operation & ~LOCK_NB) {
    case LOCK_SH:
      lock.l_type = F_RDLCK;
      break;
    case LOCK_EX:
      lock.l_type = F_WRLCK;
      break;
    case LOCK_UN:
      lock.l_type = F_UNLCK;
      break;
    default:
      errno = EINVAL;
      return -1;
  }
  if (fcntl(fd, operation & LOCK_NB ? F_OFD_SETLK : F_OFD_SETLKW, &lock) == 0) return 0;
  if (errno == EAGAIN || errno == EACCES) errno = EWOULDBLOCK;  // held by another
  return -1;
}
