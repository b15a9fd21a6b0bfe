#include "objects/obj_enemy_eye.h"

#include <allegro5/allegro.h>

#include <cmath>

#include "objects/monster_draw.h"
#include "objects/monster_rules.h"
#include "objects/monster_tables.h"
#include "player/obj_player.h"
#include "shell/hit_flash.h"
#include "shell/play_sound.h"
#include "world/in_view.h"
#include "world/obj_camera.h"

obj_enemy_eye eyes[eyes_pool];

namespace {

constexpr float draw_margin = 64;     // a living eye is drawn this far outside the view
constexpr int boomerang_restart = 4;  // the boomerang restarts the flash during its last two steps

// 48 px cells, a wide shadow at its feet, seven quick death columns.
monster_look eye_look() {
  return {*monster_values_of(monster_kind::eye).sheet, 48, 24, 46, 24, 12, 7, 1};
}

// The facing by where the player is and by the band of |angle|: below 22.5,
// between 22.5 and 67.5, between 67.5 and 90 degrees.
constexpr int facing_by_band[2][2][3] = {
    // level or above: left (or same column), right
    {{2, 3, 4}, {6, 5, 4}},
    // below: left (or same column), right
    {{2, 1, 0}, {6, 7, 0}},
};

// The band of the angle; -1 on a bound, at exactly 90 or for no number, which
// keep the facing.
int band_of(double angle) {
  const double a = std::fabs(angle);
  if (a < 22.5) return 0;
  if (a > 22.5 && a < 67.5) return 1;
  if (a > 67.5 && a < 90) return 2;
  return -1;
}

// The flash's colour by step: blue, red and green at the even steps.
ALLEGRO_COLOR flash_tint(int step) {
  switch (step) {
    case 0:
      return al_map_rgba_f(0, 0, 1, 1);
    case 2:
      return al_map_rgba_f(1, 0, 0, 1);
    case 4:
      return al_map_rgba_f(0, 1, 0, 1);
    default:
      return al_map_rgba_f(1, 1, 1, 1);
  }
}

}  // namespace

void obj_enemy_eye::generate_location() {
  // Only the corner's tile is taken, although the body covers 3 x 3 tiles.
  place_monster({x, y, hp, damaged_frame, destroyed}, frame, frame2, monster_kind::eye,
                eye_flash_steps);
}

void obj_enemy_eye::events() {
  if (destroyed || !in_view(x, y)) return;
  const monster_body me{x, y, hp, damaged_frame, destroyed};

  if (damaged_frame == 0) play_sound(sfx_hit, false);
  hit_flash(damaged_frame, change_dframe, eye_flash_steps);

  // Steering by the bearing of the player's corner from the eye's.
  const double dx = static_cast<double>(x) - player.x, dy = static_cast<double>(y) - player.y;
  const float distance = static_cast<float>(std::sqrt(dx * dx + dy * dy));
  angle = std::asin(dy / distance) * 180 / 3.141592653589793;
  const int band = band_of(angle);
  if (band >= 0) direction = facing_by_band[player.y > y][player.x > x][band];

  monster_death(me, monster_kind::eye);  // the rest still runs in the frame of death
  monster_contact(me, eye_size, eye_flash_steps, monster_values_of(monster_kind::eye).base);

  // Creeps 1 px per axis at any distance, through walls. Uneven on purpose:
  // a player reaching 2 px or more into it from the right (below) draws it
  // no further.
  if (player.x < x && player.x + 15 < x - 1) x -= 1;
  if (x < player.x && x + 47 < player.x + 1) x += 1;
  if (player.y < y && player.y + 15 < y - 1) y -= 1;
  if (y < player.y && y + 47 < player.y + 1) y += 1;

  tornado_pull(x, y);  // the same 16-px tests as for the small monsters
  boomerang_hit(me, eye_size, boomerang_restart, true);
  magic_hit(me, eye_size, eye_flash_steps);
  sword_hit(me, eye_size, eye_flash_steps, true);
}

void obj_enemy_eye::draw() {
  if (destroyed) return draw_death(eye_look(), x, y, frame, change_frame);
  if (!in_view(x, y, draw_margin)) return;
  draw_live_body(eye_look(), direction, x - camera.x, y - camera.y, flash_tint(damaged_frame));
}
