#pragma once
// One flame of the fire rain of the last floor, in screen pixels.
#include "platform/obj_window.h"

class obj_firestorm {
 public:
  float x;  // screen pixel of the left edge, 0..464
  float y;  // screen pixel of the top edge
  int frame;
  int change_frame;

  void init(float x2, float y2);
  void randomize_x();  // a new column 0..463 from the game's generator
  void draw();
  void events();
};

constexpr int fires_pool = 16;
// The last left edge that keeps the 16-px flame whole on the view: a new
// column is drawn below it, the sideways wrap lands on it.
constexpr int fire_right_column = obj_window::picture_w - 16;
extern obj_firestorm fires[fires_pool];
