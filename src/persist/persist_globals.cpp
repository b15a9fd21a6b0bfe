// The high-score table: zero and empty until "hiscores.lua" fills it.
#include "persist/persist_globals.h"

int hiscores[10];
std::string name_hiscores[10];

void reset_persist_globals() {
  for (int i = 0; i < 10; i++) {
    hiscores[i] = 0;
    name_hiscores[i].clear();
  }
}
