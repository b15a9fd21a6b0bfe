#pragma once
// A guardian eye of the last floor: 48 x 48, steers towards the player.
class obj_enemy_eye {
 public:
  float x;     // world pixel of the body's left edge
  float y;     // world pixel of its top edge
  int dx, dy;  // not used
  bool destroyed;
  int change_frame;
  int frame;          // death animation column 0..7
  int change_frame2;  // not used
  int frame2;         // not used
  int damaged_frame;  // flash step: 0..5 shown, 6 or more none
  int change_dframe;
  bool stay;  // not used
  int hp;
  double angle;   // the player's bearing in degrees, -90..90
  int direction;  // facing = sheet column: 0 down, 1 down-left, ... 7 down-right
  void generate_location();
  void events();
  void draw();
};

constexpr int eyes_pool = 8;
extern obj_enemy_eye eyes[eyes_pool];
