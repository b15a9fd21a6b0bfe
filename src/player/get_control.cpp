// The player's one frame of behaviour, run in the logic pass while the game
// is not paused. The steps keep their fixed order: each one sees what the
// steps before it did in this call.
#include <allegro5/allegro.h>

#include "player/equipment_tables.h"
#include "player/obj_inventory.h"
#include "player/obj_player.h"
#include "shell/anim_cycle.h"
#include "shell/clamped_add.h"
#include "shell/hit_flash.h"
#include "shell/key_latch.h"
#include "shell/play_sound.h"
#include "shell/shell_globals.h"

namespace {

// The arrows in the order they are tested: the last held one sets the facing.
struct walk_key {
  int keycode;
  float dx, dy;
  int facing;
  int rest_frame;  // the column a standing player shows for this facing
};
constexpr walk_key walk_keys[] = {
    {ALLEGRO_KEY_LEFT, -2.0f, 0.0f, facing_left, 1},
    {ALLEGRO_KEY_RIGHT, 2.0f, 0.0f, facing_right, 0},
    {ALLEGRO_KEY_UP, 0.0f, -2.0f, facing_up, 0},
    {ALLEGRO_KEY_DOWN, 0.0f, 2.0f, facing_down, 0},
};

constexpr int armor_period = 180;     // the effect fires when the timer passes this
constexpr int latch_frames = 60;      // the damage latch clears when its timer passes this
constexpr int launch_step_calls = 4;  // a throw or cast animation steps every 4 calls
constexpr int walk_step = 6;          // a walk column changes when the count passes this
constexpr int blink_cells = 4;        // of the hurt blink

}  // namespace

void obj_player::getControl() {
  // 1. Hurt blink, on the monsters' flash rule: -1, then cells 0..3 three
  // calls each, resting at 4 until the latch is clear.
  if (damage_taken) {
    if (damaged_frame == 1) play_sound(sfx_hurt, false);
    hit_flash(damaged_frame, change_dframe, blink_cells);
  }
  if (damaged_frame >= blink_cells && !damage_taken) damaged_frame = -1;

  // 2-4. Combat values of the equipped items; an index without a row keeps
  // the values as they were.
  if (const sword_row* s = table_row(sword_table, inventory.wpn_id)) {
    swd_speed = s->speed;
    swd_atk = s->attack;
  }
  if (const brang_row* b = table_row(brang_table, inventory.brang_id)) {
    brang_atk = b->attack;
    brang_speed = b->speed;
  }
  if (const armor_row* a = table_row(armor_table, inventory.armor_id)) {
    armor_def = a->defence;
    // One timer, shared by both armors with an effect, kept across changes.
    if (a->health_effect != 0) {
      timer++;
      if (timer > armor_period) {
        add_clamped(health, a->health_effect);  // no cap at maxhealth
        timer = 0;
      }
    }
  }

  // 5. Level-up, at most one per call. The threshold is exp_max - 2, so 199
  // levels up and 200 is never needed; keep it.
  exp_max = 200;
  if (experience > exp_max - 2) {
    if (!level_up) play_sound(sfx_level_up, false);
    level_up = true;
    paused = true;
    enter_down = true;  // an ENTER held now must be pressed again to choose
    add_clamped(maxhealth, 2);
    add_clamped(maxmana, 1);
    add_clamped(strength, 1);
    add_clamped(intelligence, 1);
    experience = 0;  // whatever lay above the threshold is lost
    add_clamped(level, 1);
  }

  // 6. Derived values.
  accuracy = level / 3 + 1;
  endurance = level;
  if (health < 0) health = 0;

  // 7. Walking: opposite arrows cancel; turning keeps the walk animation.
  if (!attack) {
    for (const walk_key& k : walk_keys) {
      if (key_is_down(k.keycode)) {
        x += k.dx;
        y += k.dy;
        sprite_direction = k.facing;
      } else if (sprite_direction == k.facing) {
        change_frame = 0;
        frame = k.rest_frame;
      }
    }
  }

  // 8. The damage latch lasts 61 calls, the one that set it included.
  if (damage_taken) {
    damage_timer++;
    if (damage_timer > latch_frames) {
      damage_taken = false;
      damage_timer = 0;
    }
  }

  // 9. Sword swing. A press refused because an attack runs leaves the latch
  // clear, so a SPACE held through a throw swings once the throw ends.
  if (key_latch_pressed(ALLEGRO_KEY_SPACE, attack_key_down) && !attack) {
    if (const sword_row* s = table_row(sword_table, inventory.wpn_id)) health -= s->swing_cost;
    frame = 0;
    change_frame = 0;
    attack = true;
    attack_key_down = true;
  }

  // 10. Animation of the swing, the launch or the walk.
  if (attack) {
    // A swing steps at its own pace (accuracy and the sword's speed), a throw
    // or cast at the launch's; either ends after its fourth column.
    const int pace = brang_attack ? launch_step_calls - 1 : 6 - (accuracy + swd_speed);
    if (pace_due(change_frame, pace)) {
      if (frame > 2) {
        attack = false;
        brang_attack = false;
      } else {
        frame++;
      }
    }
  } else {
    anim_cycle(frame, change_frame, walk_step);
  }
}
