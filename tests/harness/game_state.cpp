#include "harness/game_state.h"

#include <cstring>
#include <functional>
#include <type_traits>

#include "objects/exploder.h"
#include "objects/item_brick.h"
#include "objects/item_key.h"
#include "objects/item_traps.h"
#include "objects/obj_enemy_bat.h"
#include "objects/obj_enemy_eye.h"
#include "objects/obj_enemy_mage.h"
#include "objects/obj_enemy_slime.h"
#include "objects/obj_firestorm.h"
#include "objects/obj_heart.h"
#include "objects/obj_heart_weak.h"
#include "objects/obj_item_1.h"
#include "objects/obj_item_2.h"
#include "objects/obj_manapotion.h"
#include "objects/obj_teleport.h"
#include "persist/persist_globals.h"
#include "player/obj_boomerang.h"
#include "player/obj_inventory.h"
#include "player/obj_magic.h"
#include "player/obj_player.h"
#include "player/player_globals.h"
#include "shell/music.h"
#include "shell/shell_globals.h"
#include "world/map_cache.h"
#include "world/obj_camera.h"
#include "world/world_globals.h"

namespace harness {

game_state program_start;

namespace {

struct global_entry {
  const char* name;
  std::function<std::vector<unsigned char>()> take;
  std::function<void()> spoil;
};

template <class T>
void append(std::vector<unsigned char>& out, const T& v) {
  static_assert(std::is_trivially_copyable_v<T>);
  const auto* p = reinterpret_cast<const unsigned char*>(&v);
  out.insert(out.end(), p, p + sizeof v);
}

// A global of plain bytes (numbers, flags, pointers and records of them):
// taken and spoiled whole.
template <class T>
global_entry plain(const char* name, T& g) {
  static_assert(std::is_trivially_copyable_v<T>);
  return {name,
          [&g] {
            std::vector<unsigned char> out;
            append(out, g);
            return out;
          },
          [&g] { std::memset(static_cast<void*>(&g), 0xA5, sizeof g); }};
}
#define PLAIN(g) plain(#g, g)

const std::vector<global_entry>& entries() {
  static const std::vector<global_entry> list = {
      // The scene flow.
      PLAIN(kbstate),
      PLAIN(get_event),
      PLAIN(scene),
      PLAIN(_floor),
      PLAIN(pos),
      PLAIN(eyes_destroyed),
      PLAIN(time_bonus),
      PLAIN(esc),
      PLAIN(dead),
      PLAIN(paused),
      PLAIN(level_up),
      PLAIN(inventory_open),
      PLAIN(enter_down),
      PLAIN(i_key_down),
      PLAIN(esc_key_down),
      PLAIN(lkeydown),
      PLAIN(rkeydown),
      PLAIN(key_downs),
      PLAIN(frame),
      PLAIN(y2),
      PLAIN(lets_wait),
      PLAIN(scene8_frame),
      PLAIN(c_aframe),
      PLAIN(aframe),
      PLAIN(s8_text),
      PLAIN(find_place),
      PLAIN(skip),
      PLAIN(position),
      PLAIN(name),
      PLAIN(namepos),
      PLAIN(amounts),
      PLAIN(music_track),
      PLAIN(music_speed),
      // The floor.
      PLAIN(keldrum),
      PLAIN(itempos),
      PLAIN(gen_code),
      PLAIN(coordinate),
      PLAIN(placement_failed),
      PLAIN(camera),
      // The map's picture cache: what its release gives back. Its use counters,
      // the tile keys of chunks not built and the per-frame tint are read only
      // after a chunk is built or a map drawn, and are not compared.
      {"map_cache",
       [] {
         std::vector<unsigned char> out;
         append(out, map_cache.live);
         append(out, map_cache.sheet);
         for (const auto& row : map_cache.grid)
           for (const auto& c : row) {
             append(out, c.bitmap);
             append(out, c.built);
           }
         return out;
       },
       [] {
         map_cache.live = 12345;  // its bitmaps are real: play builds them
         map_cache.sheet = reinterpret_cast<ALLEGRO_BITMAP*>(&map_cache);
       }},
      // The player and the equipment.
      PLAIN(player),
      PLAIN(inventory),
      PLAIN(brang),
      PLAIN(magic),
      PLAIN(sword_col),
      // The monsters, hazards and pickups.
      PLAIN(bombs),
      PLAIN(bricks),
      PLAIN(traps),
      PLAIN(keys),
      PLAIN(slimes),
      PLAIN(bats),
      PLAIN(mages),
      PLAIN(eyes),
      PLAIN(fires),
      PLAIN(teleport),
      PLAIN(item1),
      PLAIN(item2),
      PLAIN(heart),
      PLAIN(heartw),
      PLAIN(manapotion),
      // The high-score table.
      PLAIN(hiscores),
      {"name_hiscores",
       [] {
         std::vector<unsigned char> out;
         for (const std::string& s : name_hiscores) {
           append(out, s.size());
           out.insert(out.end(), s.begin(), s.end());
         }
         return out;
       },
       [] {
         for (std::string& s : name_hiscores) s = "SPOILED";
       }},
  };
  return list;
}

#undef PLAIN

}  // namespace

game_state take_game_state() {
  game_state s;
  for (const global_entry& e : entries()) s.push_back({e.name, e.take()});
  return s;
}

void spoil_game_state() {
  for (const global_entry& e : entries()) e.spoil();
}

std::vector<std::string> listed_globals() {
  std::vector<std::string> names;
  for (const global_entry& e : entries()) names.emplace_back(e.name);
  return names;
}

std::vector<std::string> globals_not_state() {
  return {
      "app",               // the application object, without fields
      "platform",          // the seams, set by the program or the harness
      "sprite_atlas",      // a picture, made once with the others at start-up
      "hold_sprite_runs",  // a drawing switch of the tests and benchmarks
      "game_window",       // the window's size and canvas, which only a display has
  };
}

}  // namespace harness
