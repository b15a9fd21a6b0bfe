#pragma once
// A drop left by a dying monster.
class obj_heart_weak {
 public:
  float x;  // world pixel of the 16 x 16 cell's left edge
  float y;
  int off;    // 0 lying, 1 absent
  int timer;  // frames lying; 0 while absent

  void draw();
  void events();
};

extern obj_heart_weak heartw;
