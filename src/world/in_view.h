#pragma once
#include "platform/obj_window.h"
#include "world/obj_camera.h"

// The view test of a world pixel with a margin (32 for almost every user).
inline bool in_view(float wx, float wy, float margin = 32) {
  return wx + margin >= camera.x && wx - margin <= camera.x + obj_window::picture_w &&
         wy + margin >= camera.y && wy - margin <= camera.y + obj_window::picture_h;
}
