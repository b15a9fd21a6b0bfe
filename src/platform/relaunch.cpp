#include "platform/relaunch.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>

extern char** environ;

void relaunch_self() {
  char path[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return;
  path[n] = '\0';
  // The copy must outlive us: a double fork would be tidier, but the parent
  // exits right after this, so the child is simply reparented to init.
  char* argv[] = {path, nullptr};
  pid_t pid;
  posix_spawn(&pid, path, nullptr, nullptr, argv, environ);
}
