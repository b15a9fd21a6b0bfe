#pragma once
// Small helpers shared by the scene tests.
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <initializer_list>

#include "harness/harness.h"
#include "player/obj_player.h"

namespace scene_test {

// Program-start globals, with the player alive so the frame's death check
// stays out of the way.
inline void fresh() {
  harness::reset();
  player.maxhealth = 10;
  player.health = 10;
}

// One frame in which exactly these keys are down (released for the next).
inline void tap(std::initializer_list<int> keys) {
  harness::set_keys(keys);
  harness::frame();
}

// Frames until `done` holds, at most `limit`; returns how many ran.
template <class F>
int frames_until(F done, int limit) {
  int n = 0;
  while (!done() && n < limit) {
    harness::frame();
    n++;
  }
  return n;
}

// True when the screen is black everywhere.
inline bool screen_black() {
  for (int y = 0; y < 270; y++)
    for (int x = 0; x < 480; x++) {
      harness::rgb p = harness::pixel(x, y);
      if (p.r || p.g || p.b) return false;
    }
  return true;
}

// True when the two bitmaps (480 x 270) hold the same picture.
inline bool same_picture(ALLEGRO_BITMAP* a, ALLEGRO_BITMAP* b) {
  for (int y = 0; y < 270; y++)
    for (int x = 0; x < 480; x++) {
      unsigned char r1, g1, b1, r2, g2, b2;
      al_unmap_rgb(al_get_pixel(a, x, y), &r1, &g1, &b1);
      al_unmap_rgb(al_get_pixel(b, x, y), &r2, &g2, &b2);
      if (r1 != r2 || g1 != g2 || b1 != b2) return false;
    }
  return true;
}

}  // namespace scene_test
