// The game scene: the world's step order in the drawing pass, the pause,
// level-up and inventory screens, and the scene's logic pass.
#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>

#include <algorithm>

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
#include "platform/obj_window.h"
#include "player/obj_boomerang.h"
#include "player/obj_inventory.h"
#include "player/obj_magic.h"
#include "player/obj_player.h"
#include "shell/assets.h"
#include "shell/clamped_add.h"
#include "shell/floor_row.h"
#include "shell/held_drawing.h"
#include "shell/key_latch.h"
#include "shell/music.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"
#include "world/map_cache.h"
#include "world/obj_camera.h"

namespace {

// The population of each floor, the row of `amounts`: bricks run, traps run,
// last slime, last bat, bombs run, last mage (-1 runs none).
constexpr int population[last_floor][6] = {
    {75, 75, 40, -1, 50, -1},     // 1
    {100, 75, 20, 20, 75, -1},    // 2
    {100, 100, 20, 20, 100, 20},  // 3
    {120, 120, 20, 20, 120, 20},  // 4
    {130, 130, 20, 20, 130, 20},  // 5
    {145, 145, 20, 20, 145, 20},  // 6
    {160, 160, 20, 20, 160, 20},  // 7
    {175, 175, 20, 20, 175, 20},  // 8
    {180, 180, 20, 20, 180, 20},  // 9
    {100, 100, -1, -1, 100, -1},  // 10
};
enum : int { run_bricks, run_traps, last_slime, last_bat, run_bombs, last_mage };

// The tint over the map, by floor: red, green, blue, alpha (alpha 0: none).
struct tint {
  float r, g, b, a;
};
constexpr tint floor_tint[last_floor] = {
    {0, 0, 0, 0},            // 1: none
    {0.1f, 0, 0, 0.25f},     // 2
    {0.1f, 0.1f, 0, 0.25f},  // 3
    {0.1f, 0.1f, 0.1f, 0.25f},
    {0, 0.1f, 0.1f, 0.25f},  // 5
    {0, 0, 0.1f, 0.25f},
    {0, 0.1f, 0, 0.25f},  // 7
    {0.1f, 0.1f, 0.1f, 0.5f},
    {0.1f, 0, 0.1f, 0.5f},  // 9
    {0, 0, 0, 0.75f},       // 10
};

// The level-up choices by `pos`: picture, its place, the bonus.
struct level_choice {
  ALLEGRO_BITMAP** picture;
  float x;
  float frame_x1, frame_x2;  // the white frame around the chosen card
  int strength, intelligence, maxhealth, maxmana;
  bool refill_health, refill_mana;
};
const level_choice level_choices[3] = {
    {&fighters_bonus, 0, 0, 160, 1, 0, 1, 0, true, false},
    {&mages_bonus, 160, 160, 322, 0, 1, 0, 1, false, true},  // 322, not 320, on purpose
    {&mfighters_bonus, 320, 320, obj_window::picture_w, 1, 1, 0, 0, true, true},
};

constexpr int interleave_last = 200;  // the interleaved loop runs i = 0..200
constexpr int slime_start = 100;      // slimes run from iteration 100
constexpr int flyer_start = 180;      // bats and mages from iteration 180

// The active counts never run past a pool; the traps' row asks for up to 180
// of the 100 placed, so they are capped here.
void fill_amounts() {
  const int* row = population[floor_row()];
  amounts[run_bricks] = std::min(row[run_bricks], bricks_pool);
  amounts[run_traps] = std::min(row[run_traps], traps_pool);
  amounts[last_slime] = std::min(row[last_slime], slimes_pool - 1);
  amounts[last_bat] = std::min(row[last_bat], bats_pool - 1);
  amounts[run_bombs] = std::min(row[run_bombs], bombs_pool);
  amounts[last_mage] = std::min(row[last_mage], mages_pool - 1);
}

// A slime, bat or mage: behaviour while alive, drawn until its death ends.
template <class monster>
void run_monster(monster& m) {
  if (!m.destroyed) m.events();
  if (m.frame <= 3) m.draw();
}

template <class thing>
void draw_then_run(thing& t) {
  t.draw();
  t.events();
}

void draw_playing() {
  al_clear_to_color(al_map_rgb(0, 0, 0));
  const tint& t = floor_tint[floor_row()];
  const ALLEGRO_COLOR tint_colour = al_map_rgba_f(t.r, t.g, t.b, t.a);
  map_cache.tint = tint_colour;  // the cached map is drawn with it laid on
  app.draw_map_and_collide(keldrum1);
  map_cache.tint = {0, 0, 0, 0};  // the map drawn on its own has none
  if (t.a > 0 && !map_cache.tint_drawn)
    al_draw_filled_rectangle(0, 0, obj_window::picture_w, obj_window::picture_h, tint_colour);

  // The teleporter may change the floor here; the rest of the pass then runs
  // on the new floor with the old floor's row.
  draw_then_run(teleport);
  fill_amounts();

  // From here to the flames nothing leaves the frame's drawing, so the sprites
  // are held in batches (the teleporter may have started a floor change).
  {
    const sprite_hold hold;

    for (int i = 0; i < amounts[run_traps]; i++) {
      traps[i].events();
      traps[i].draw();
    }
    player.draw();

    for (int i = 0; i <= interleave_last; i++) {
      if (i < amounts[run_bricks] && bricks[i].frame <= 5) draw_then_run(bricks[i]);
      if (i < keys_pool && _floor != last_floor && !keys[i].destroyed) draw_then_run(keys[i]);
      const int k = i - slime_start;
      if (k >= 0 && k <= amounts[last_slime]) run_monster(slimes[k]);
      const int f = i - flyer_start;
      if (f >= 0 && f <= amounts[last_bat]) run_monster(bats[f]);
      if (f >= 0 && f <= amounts[last_mage]) run_monster(mages[f]);
      if (i < amounts[run_bombs] && bombs[i].frame <= 4) draw_then_run(bombs[i]);
    }

    if (_floor == last_floor)
      for (auto& e : eyes)
        if (e.frame <= 6) {  // dead or alive, until its death animation ends
          e.events();
          e.draw();
        }

    draw_then_run(heart);
    draw_then_run(heartw);
    draw_then_run(manapotion);
    draw_then_run(brang);
    draw_then_run(item1);
    draw_then_run(item2);
    draw_then_run(magic);
  }

  // The flames fall 1.5 pixels a frame: at a half pixel a held sprite, placed
  // by the processor, can land a row away from one placed by the display's
  // own transform, so they are drawn one by one.
  if (_floor == last_floor)
    for (auto& fl : fires) draw_then_run(fl);

  player.draw2();
}

void draw_level_up() {
  for (int y = 16; y <= obj_window::picture_h; y++)  // a blue ramp, darkest at the top
    al_draw_line(0, y, obj_window::picture_w, y, al_map_rgb(0, 0, y - 16), 1.0f);
  const ALLEGRO_COLOR white = al_map_rgb(255, 255, 255);
  al_draw_text(font, white, obj_window::picture_w / 2, 12, ALLEGRO_ALIGN_CENTRE,
               "YOU GAINED A LEVEL!");
  if (pos >= 0 && pos <= 2) {
    const level_choice& c = level_choices[pos];
    al_draw_rectangle(c.frame_x1, 64, c.frame_x2, 240, white, 2.0f);
  }
  for (const level_choice& c : level_choices) al_draw_bitmap(*c.picture, c.x, 64, 0);
}

void draw_paused() {
  al_clear_to_color(al_map_rgb(0, 0, 0));
  if (inventory_open) {
    inventory.draw();
  } else if (level_up) {
    draw_level_up();
  } else {
    al_draw_text(font, al_map_rgb(255, 255, 255), 150, 123, ALLEGRO_ALIGN_LEFT, "GAME PAUSED");
  }
}

void apply_level_choice() {
  if (pos < 0 || pos > 2) return;  // the shared cursor only ever holds 0..2 here
  const level_choice& c = level_choices[pos];
  add_clamped(player.strength, c.strength);
  add_clamped(player.intelligence, c.intelligence);
  add_clamped(player.maxhealth, c.maxhealth);
  add_clamped(player.maxmana, c.maxmana);
  if (c.refill_health) player.health = player.maxhealth;
  if (c.refill_mana) player.mana = player.maxmana;
  // The level already raised; unsigned, so a hand-edited level cannot overflow.
  player.score += static_cast<unsigned>(player.level) * 1000u;
}

constexpr int time_bonus_max = 18000;  // the floor bonus is 18000 minus the count

}  // namespace

void obj_main::draw_game() {
  if (paused)
    draw_paused();
  else
    draw_playing();
}

void obj_main::logic_game() {
  // Requested every frame, paused or not; only the first after a stop plays.
  music_play(_floor < last_floor ? keldrum_theme4 : keldrum_theme3, 0.9f, 1.0f);

  if (!paused) {
    camera.move();
    player.getControl();  // may start a level-up, which pauses
    if (time_bonus < time_bonus_max) time_bonus++;
    if (key_latch(ALLEGRO_KEY_ENTER, enter_down)) paused = true;
    if (key_latch(ALLEGRO_KEY_TAB, i_key_down)) paused = inventory_open = true;
    return;  // the paused handlers wait for the next frame
  }

  if (!inventory_open) {
    // TAB is not read here.
    if (level_up) {
      if (key_latch(ALLEGRO_KEY_LEFT, lkeydown) && pos != 0) pos--;
      if (key_latch(ALLEGRO_KEY_RIGHT, rkeydown) && pos != 2) pos++;
    }
    if (key_latch(ALLEGRO_KEY_ENTER, enter_down)) {
      if (level_up) apply_level_choice();
      level_up = false;
      paused = false;
    }
    return;
  }

  // ENTER belongs to the inventory here.
  inventory.events();
  if (key_latch(ALLEGRO_KEY_TAB, i_key_down)) paused = inventory_open = false;
}
