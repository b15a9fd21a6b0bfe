// Placeholder until the player lands.
#include "player/obj_boomerang.h"
#include "player/obj_inventory.h"
#include "player/obj_magic.h"
#include "player/obj_player.h"
#include "player/player_globals.h"

// Link either this or player_globals.cpp: both define these globals and reset_player_globals.
obj_player player;
obj_inventory inventory;
obj_boomerang brang;
obj_magic magic;
ALLEGRO_COLOR sword_col;
// Zeroes nothing: static storage starts the globals at zero, and later changes to them stay.
void reset_player_globals() {}
void obj_player::getControl() {}
void obj_player::draw() {}
void obj_player::draw2() {}
std::string obj_player::inttostring(int integer) { return std::to_string(integer); }
void obj_inventory::init() {}
void obj_inventory::events() {}
void obj_inventory::draw() {}
// Null for any index, so callers must check before dereferencing.
int* obj_inventory::slot(int) { return nullptr; }
void obj_boomerang::draw() {}
void obj_boomerang::events() {}
void obj_magic::draw() {}
void obj_magic::events() {}
