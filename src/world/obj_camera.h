#pragma once
// The world pixel at the top-left of the 480 x 270 view.
class obj_camera {
 public:
  float x;
  float y;
  void move();  // follow the player, 2 px per axis and frame, never below 0
};

extern obj_camera camera;
