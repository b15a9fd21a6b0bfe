#pragma once
#include <string>

// The ten best scores and their names, best first. Scores keep the player's
// 32 bits and are compared as unsigned.
extern int hiscores[10];
extern std::string name_hiscores[10];

void reset_persist_globals();
