#pragma once
class obj_magic {
 public:
  float x;  // world pixel of the 16 x 16 magic's left edge
  float y;
  bool key_down;  // LEFT SHIFT flag
  bool off;       // no magic flies
  int timer;      // moves made, 0..50
  int mode;       // not used
  float speed;    // forward step of a Pyramid Storm
  int frame;      // animation column 0..3
  int change_frame;
  int direction;  // the player's facing at the cast

  void draw();
  void events();
};

extern obj_magic magic;
