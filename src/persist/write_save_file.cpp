// The save game is a script that, run by the bridge, calls the script
// functions with the values written here. Its format is fixed byte for byte:
// 40 lines, a fixed comment first, then the values, the calls that hand them
// to the game, and "-- end of file" last, without a line end.
#include <string>

#include "persist/atomic_file.h"
#include "persist/file_names.h"
#include "player/obj_inventory.h"
#include "player/obj_player.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"

namespace {

std::string num(int value) { return obj_player::inttostring(value); }

std::string save_game_text() {
  std::string t;
  t += std::string(save_game_first_line) + "\n";
  t += "player_max_hp = " + num(player.maxhealth) + "\n";
  t += "player_hp = " + num(player.health) + "\n";
  t += "player_max_mp = " + num(player.maxmana) + "\n";
  t += "player_mana = " + num(player.mana) + "\n";
  t += "player_strength = " + num(player.strength) + "\n";
  t += "player_intelligence = " + num(player.intelligence) + "\n";
  t += "player_level = " + num(player.level) + "\n";
  t += "player_exp = " + num(player.experience) + "\n";
  // The unsigned score with its 32 bits: 2^31 and more is written negative.
  t += "player_score = " + num(static_cast<int>(player.score)) + "\n";
  t += "inventory_index = { }\n";
  for (int s = 1; s <= 21; s++)
    t += "inventory_index[" + num(s) + "] = " + num(*inventory.slot(s)) + "\n";
  t += "_floor = " + num(_floor) + "\n";
  t += "get_player_status(player_max_hp,player_hp,player_max_mp,player_mana,player_strength,"
       "player_intelligence,player_level,player_exp,player_score)\n";
  t += "for i = 1, 21 do\n";
  t += "  set_inventory(i,inventory_index[i])\n";
  t += "end\n";
  t += "equip(" + num(inventory.wpn_id) + "," + num(inventory.armor_id) + "," +
       num(inventory.brang_id) + "," + num(inventory.current_item) + ")\n";
  t += "set_floor(_floor)\n";
  t += "-- end of file";
  return t;
}

}  // namespace

void obj_main::writeSaveFile() {
  // A failed write keeps the previous save; the game goes on either way.
  replace_file_atomically(save_game_file, save_game_text());
}
