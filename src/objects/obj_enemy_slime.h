#pragma once
// A slime: hops towards the player; walls, bombs and bricks push it back.
class obj_enemy_slime {
 public:
  float x;     // world pixel of the body's left edge
  float y;     // world pixel of its top edge
  int dx, dy;  // not used
  bool destroyed;
  int change_frame;
  int frame;  // death animation column 0..4
  int change_frame2;
  int frame2;  // live animation column 0..3; hops while it is 0
  bool stay;   // not used
  int hp;
  int damaged_frame;
  int change_dframe;
  void generate_location();
  void events();
  void draw();
};

constexpr int slimes_pool = 41;
extern obj_enemy_slime slimes[slimes_pool];
