#pragma once
class obj_boomerang {
 public:
  static constexpr int size = 12;  // the side of its square box

  float x;  // world pixel of the box's left edge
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
