// Fuzz target of the script bridge: any bytes as the high-score script or the
// save game must end in a return, never a crash, a hang or a leak, and leave
// the loaded values in their ranges, within the time bound of a load. The
// limits of the bridge (text only, an instruction budget, a time budget for
// compile and run, a memory cap) are what keep the endless, the slow and the
// greedy inputs short.
//
// The text is run as the bridge runs a file it has read, with no file of its
// own: nothing is written, so the working directory (where libFuzzer's crash
// files go) stays the one the fuzzer was started in. The error line of every
// broken input goes to standard error, which -close_fd_mask=2 silences.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "persist/file_names.h"
#include "persist/persist_globals.h"
#include "persist/script_file.h"
#include "persist/script_runner.h"
#include "player/obj_player.h"
#include "shell/shell_globals.h"

namespace {

// What the script functions promise, whatever the script handed them.
bool values_in_range() {
  if (player.maxhealth < 1 || player.health < 1 || player.level < 0 || player.strength < 0 ||
      player.intelligence < 0 || _floor < 1 || _floor > 10)
    return false;
  for (const std::string& n : name_hiscores)
    if (n.size() > sizeof name - 1) return false;
  return true;
}

}  // namespace

// The growing texts of hostile inputs free blocks of every size up to the
// memory cap; AddressSanitizer's default quarantine of 256 MB of them, and
// its habit of keeping freed pages, would take gigabytes within minutes.
extern "C" const char* __asan_default_options() {
  return "quarantine_size_mb=32:allocator_release_to_os_interval_ms=1000";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first byte picks the file's name, as both scripts are run.
  const char* file = size > 0 && (data[0] & 1) ? save_game_file : hiscores_file;
  player.maxhealth = player.health = 10;
  _floor = 1;
  // A file over the cap is never read, so its text is never run.
  if (size > script_file_cap) return 0;
  // A load ends a few milliseconds after its budget; one that takes longer,
  // compile or run, is a finding like a crash.
  constexpr auto load_bound = load_time_budget + std::chrono::milliseconds(100);
  const load_clock::time_point start = load_clock::now();
  run_script_text(file, std::string_view(reinterpret_cast<const char*>(data), size), start);
  if (load_clock::now() - start > load_bound) std::abort();
  if (!values_in_range()) std::abort();
  return 0;
}
