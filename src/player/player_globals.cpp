#include "player/player_globals.h"

#include "player/obj_boomerang.h"
#include "player/obj_inventory.h"
#include "player/obj_magic.h"
#include "player/obj_player.h"

obj_player player;
obj_inventory inventory;
obj_boomerang brang;
obj_magic magic;
ALLEGRO_COLOR sword_col;

void reset_player_globals() {
  // Program start: every field zero or false; the start-up gives the rest.
  player = obj_player{};
  inventory = obj_inventory{};
  brang = obj_boomerang{};
  magic = obj_magic{};
  sword_col = ALLEGRO_COLOR{};
}
