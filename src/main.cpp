#include "platform/platform.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"

int main(int, char**) {
  app.run();
  // The high-score screen asked for a fresh game: start the new copy while
  // this one still holds its window, as the game always has.
  if (dead) platform.relaunch();
  app.destroy();
  return 0;
}
