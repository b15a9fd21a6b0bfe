#include "platform/platform.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"

int main(int, char**) {
  app.run();
  // The high-score screen asked for a fresh game. It starts before this one
  // shuts down, so nothing the shutdown meets can keep it from starting; the
  // relaunch does not wait for it.
  if (dead) platform.relaunch();
  app.destroy();
  return 0;
}
