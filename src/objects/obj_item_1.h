#pragma once
// A treasure sack with the floor's piece of equipment.
class obj_item_1 {
 public:
  float x;  // world pixel (16 times the tile column)
  float y;
  int off;               // 0 lying, 1 taken
  int timer;             // frames the message has been shown, 0..60
  const char* itemtext;  // the floor's message, a constant text

  void generate_location();
  void draw();
  void events();
};

extern obj_item_1 item1;
