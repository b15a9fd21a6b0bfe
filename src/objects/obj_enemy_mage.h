#pragma once
// A mage: stands still and shoots a homing fireball.
class obj_enemy_mage {
 public:
  float x;     // world pixel of the body's left edge
  float y;     // world pixel of its top edge
  float fbx;   // fireball's left edge, world pixels
  float fby;   // fireball's top edge
  int dx, dy;  // not used
  bool destroyed;
  int change_frame;
  int frame;          // death animation column 0..4
  int change_frame2;  // shot timer
  int frame2;         // shot counter 0..3, also the body's column
  int change_frame3;  // towards the next fireball step
  int frame3;         // fireball animation column 0..3
  bool stay;          // not used
  int hp;
  int damaged_frame;
  int change_dframe;
  void generate_location();
  void events();
  void draw();
};

constexpr int mages_pool = 21;
extern obj_enemy_mage mages[mages_pool];
