#pragma once
// One flame of the fire rain of the last floor, in screen pixels.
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
extern obj_firestorm fires[fires_pool];
