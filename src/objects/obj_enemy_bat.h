#pragma once
// A bat: chases the player within range, flies over walls.
class obj_enemy_bat {
 public:
  float x;            // world pixel of the body's left edge
  float y;            // world pixel of its top edge
  int dx, dy;         // not used
  bool destroyed;     // dead: the death animation runs or has ended
  int change_frame;   // towards the next death step
  int frame;          // death animation column 0..4
  int change_frame2;  // towards the next live step
  int frame2;         // live animation column 0..3
  bool stay;          // not used
  int hp;
  int damaged_frame;  // hit flash step: 0..3 shown, 4 or more none
  int change_dframe;
  void generate_location();
  void events();
  void draw();
};

constexpr int bats_pool = 21;
extern obj_enemy_bat bats[bats_pool];
