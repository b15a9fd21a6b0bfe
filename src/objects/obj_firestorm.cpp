#include "objects/obj_firestorm.h"

#include <allegro5/allegro.h>

#include "objects/monster_rules.h"
#include "platform/rng.h"
#include "player/obj_player.h"
#include "shell/anim_cycle.h"
#include "shell/assets.h"
#include "shell/key_latch.h"
#include "world/boxes_overlap.h"
#include "world/obj_camera.h"

obj_firestorm fires[fires_pool];

namespace {
constexpr float screen_height = obj_window::picture_h;  // the wrap distance
constexpr float fall_speed = 1.5f;
constexpr int fire_base = 20;  // damage base of a touch
}  // namespace

void obj_firestorm::init(float x2, float y2) {
  x = x2;
  y = y2;
}

void obj_firestorm::randomize_x() { x = static_cast<float>(rng_next() % fire_right_column); }

void obj_firestorm::draw() {
  // Screen pixels: no camera and no view test; the screen's edge cuts it.
  al_draw_bitmap_region(fire, frame * 16, 0, 16, 24, x, y, 0);
}

void obj_firestorm::events() {
  anim_cycle(frame, change_frame, 2);

  if (y + 24 > screen_height) {
    y -= screen_height;
    randomize_x();
  } else {
    y += fall_speed;
  }

  if (boxes_overlap(player.x - camera.x, player.y - camera.y, 16, 16, x, y, 16, 24)) {
    hurt_player(fire_base);
    y -= screen_height;  // also when the latch kept it from hurting
    randomize_x();
  }

  // The rain drifts against the walk, as if the player moved under it.
  if (key_is_down(ALLEGRO_KEY_LEFT)) x += 1;
  if (key_is_down(ALLEGRO_KEY_RIGHT)) x -= 1;
  if (x < 0)
    x = fire_right_column;
  else if (x > fire_right_column)
    x = 0;
}
