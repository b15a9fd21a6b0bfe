// Fuzz target of the script bridge: any bytes as the high-score script or the
// save game must end in a return, never a crash, a hang or a leak. The limits
// of the bridge (text only, an instruction budget, a memory cap) are what
// keep the endless and the greedy inputs short.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/platform.h"
#include "shell/obj_main.h"

namespace {

bool ready = false;
char dir[] = "/tmp/keldrum_fuzz_XXXXXX";

void remove_dir() {
  std::remove("hiscores.lua");
  std::remove("savedgame.sav");
  rmdir(dir);
}

void set_up() {
  // A directory of its own, so the inputs never land beside the game.
  if (!mkdtemp(dir) || chdir(dir) != 0) std::abort();
  std::atexit(remove_dir);
  // The missing-save box would wait for a person.
  platform.message_box = [](const char*, const char*, const char*, int) { return 0; };
  // The loading line of every run is noise here.
  const int null_fd = open("/dev/null", O_WRONLY);
  if (null_fd >= 0) dup2(null_fd, STDOUT_FILENO);
  ready = true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!ready) set_up();
  // The first byte picks the file, so both names' paths are run.
  const char* file = size > 0 && (data[0] & 1) ? "savedgame.sav" : "hiscores.lua";
  std::FILE* f = std::fopen(file, "wb");
  if (!f) std::abort();
  if (size > 0) std::fwrite(data, 1, size, f);
  std::fclose(f);
  app.loadLuaScript(file);
  std::remove(file);
  return 0;
}
