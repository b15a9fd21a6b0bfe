// The insertion of a score into the table of the ten best.
#include <cstdint>

#include "persist/persist_globals.h"
#include "player/obj_player.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"

void obj_main::reindex(int begin) {
  for (int k = 8; k >= begin; k--) {
    hiscores[k + 1] = hiscores[k];
    name_hiscores[k + 1] = name_hiscores[k];
  }
}

void obj_main::insert_hiscore() {
  const std::uint32_t s = player.score;
  for (int i = 0; i < 10; i++) {
    // Unsigned: a score of 2^31 or more is stored negative but ranks above.
    if (s > static_cast<std::uint32_t>(hiscores[i])) {
      reindex(i);
      hiscores[i] = static_cast<int>(s);
      name_hiscores[i].clear();
      skip = false;
      position = i + 1;
      return;
    }
  }
}
