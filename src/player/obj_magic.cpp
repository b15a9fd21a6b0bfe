// The sword magic: cast with LEFT SHIFT for 1 mana, it flies 50 moves on the
// path of the equipped sword's kind, through everything, then vanishes.
#include "player/obj_magic.h"

#include <allegro5/allegro.h>

#include "player/equipment_tables.h"
#include "player/obj_inventory.h"
#include "player/obj_player.h"
#include "shell/anim_cycle.h"
#include "shell/assets.h"
#include "shell/facing_step.h"
#include "shell/key_latch.h"
#include "shell/play_sound.h"
#include "shell/shell_globals.h"
#include "world/obj_camera.h"

namespace {

constexpr int flight_moves = 50;

// The zig-zag of Fireballs and Pyramid Storm, by facing and column: whether
// the column steps forward, and the sign of its sideways step.
struct zigzag_step {
  bool forward;
  int side;
};
constexpr zigzag_step zigzag[4][4] = {
    {{true, +1}, {true, 0}, {false, 0}, {true, -1}},  // facing_down
    {{true, +1}, {true, 0}, {true, -1}, {false, 0}},  // facing_up
    {{true, +1}, {true, 0}, {false, 0}, {true, -1}},  // facing_right
    {{true, +1}, {true, 0}, {true, -1}, {false, 0}},  // facing_left
};

// The Spiral is drawn white, red, green and blue by column.
constexpr float spiral_tint[4][3] = {{1, 1, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

// Moves by `forward` along the facing and `side` along the other axis.
void step(obj_magic& m, float forward, float side) {
  step_along(m.direction, m.x, m.y, forward);
  if (side == 0) return;
  if (m.direction == facing_up || m.direction == facing_down)
    m.x += side;
  else
    m.y += side;
}

void zigzag_move(obj_magic& m, float forward, float side) {
  if (m.direction < 0 || m.direction > 3 || m.frame < 0 || m.frame > 3) return;
  const zigzag_step& z = zigzag[m.direction][m.frame];
  step(m, z.forward ? forward : 0.0f, side * z.side);
}

}  // namespace

void obj_magic::draw() {
  if (off) return;
  const magic_kind* kind = table_row(magic_kind_table, inventory.wpn_id);
  if (!kind) return;
  const float sx = x - camera.x;
  const float sy = y - camera.y;
  switch (*kind) {
    case magic_kind::spiral: {
      const float* t = spiral_tint[frame & 3];
      al_draw_tinted_scaled_rotated_bitmap_region(magic1, frame * 16, 0, 16, 16,
                                                  al_map_rgba_f(t[0], t[1], t[2], 1), 0, 0, sx, sy,
                                                  1, 1, 0, 0);
      break;
    }
    case magic_kind::fireballs:
      al_draw_bitmap_region(fireball, frame * 16, 0, 16, 16, sx, sy, 0);
      break;
    case magic_kind::tornado:
      al_draw_bitmap_region(hurricane, frame * 16, 0, 16, 16, sx, sy, 0);
      break;
    case magic_kind::pyramid_storm:
      al_draw_bitmap_region(triangles, frame * 16, 0, 16, 16, sx, sy, 0);
      break;
  }
}

void obj_magic::events() {
  if (!off) {
    anim_cycle(frame, change_frame, 2);  // a new column every 3 calls

    if (timer >= flight_moves) {
      off = true;
      timer = 0;
    } else {
      timer++;
      // The kind is read on every call: a sword equipped during a pause
      // changes a flying magic.
      const magic_kind* kind = table_row(magic_kind_table, inventory.wpn_id);
      if (kind && *kind == magic_kind::spiral) step(*this, 3.0f, 0);
      step(*this, 2.0f, 0);  // every kind, whatever the sword; all a Tornado does
      if (kind && *kind == magic_kind::fireballs) zigzag_move(*this, 3.0f, 3.0f);
      if (kind && *kind == magic_kind::pyramid_storm) {
        speed = static_cast<float>(static_cast<double>(speed) + 0.1);  // in double, stored as float
        zigzag_move(*this, speed, direction == facing_down ? 4.0f : 8.0f);
      }
    }
  }

  // A held LEFT SHIFT casts again in the call a flight ends, since every
  // flying call clears the flag.
  if (key_is_down(ALLEGRO_KEY_LSHIFT) && off) {
    if (key_down || player.mana < 1) return;
    play_sound(sfx_magic, false);
    player.brang_attack = true;
    x = player.x;
    y = player.y;
    direction = player.sprite_direction;
    key_down = true;
    speed = 4.0f;
    off = false;
    player.attack = true;
    player.mana -= 1;
  } else {
    key_down = false;
  }
}
