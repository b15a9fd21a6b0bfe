// The thrown boomerang: out along the facing for 30 frames, then home to the
// player until caught. Read and thrown in the drawing pass.
#include "player/obj_boomerang.h"

#include <allegro5/allegro.h>

#include "player/obj_player.h"
#include "shell/anim_cycle.h"
#include "shell/assets.h"
#include "shell/facing_step.h"
#include "shell/key_latch.h"
#include "shell/shell_globals.h"
#include "world/boxes_overlap.h"
#include "world/obj_camera.h"

namespace {
constexpr int outbound_frames = 30;
}

void obj_boomerang::draw() {
  if (off) return;
  al_draw_bitmap_region(boomerang, frame * 12, 0, 12, 12, x - camera.x, y - camera.y, 0);
}

void obj_boomerang::events() {
  if (!off) {
    anim_cycle(frame, change_frame, 1);  // a new spin column every 2 frames

    // Read afresh each call: equipping another boomerang changes a flight.
    const float v = player.brang_speed + 3.0f;
    if (timer < outbound_frames) {
      timer++;
      step_along(direction, x, y, v);
    } else {
      // Each test sees the one before, so an overshoot is taken back at once.
      if (y > player.y) y -= v;
      if (y < player.y) y += v;
      if (x > player.x) x -= v;
      if (x < player.x) x += v;
      if (boxes_overlap(x, y, player.x, player.y)) {
        off = true;
        timer = 0;
      }
    }
  }

  // The throw tests no attack: it may interrupt a swing or a cast. A press
  // while a flight runs leaves the latch clear, so a held key throws again
  // in the very call of the catch.
  if (key_latch_pressed(ALLEGRO_KEY_LCTRL, key_down) && off) {
    player.brang_attack = true;
    x = player.x;
    y = player.y;
    direction = player.sprite_direction;
    key_down = true;
    off = false;
    player.attack = true;
  }
}
