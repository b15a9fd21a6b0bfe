#pragma once
// The floor's exit, lit once ten keys are taken.
class obj_teleport {
 public:
  float x;  // world pixel (16 times the tile column)
  float y;
  int frame;
  int change_frame;

  void generate_location();
  void draw();
  void events();
};

extern obj_teleport teleport;
