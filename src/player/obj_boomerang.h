#pragma once
class obj_boomerang {
 public:
  float x;  // world pixel of the 12 x 12 box's left edge
  float y;
  bool key_down;  // latch of LEFT CONTROL
  bool off;       // no flight runs
  int timer;      // outbound frames, 0..30
  int speed;      // not used
  int frame;      // spin column 0..3
  int change_frame;
  int direction;  // the player's facing at the throw

  void draw();
  void events();
};

extern obj_boomerang brang;
