#pragma once
// The hero. Fields in their fixed order; every subsystem reads the record and
// several write it.
#include <cstdint>
#include <string>

class obj_player {
 public:
  struct struct_sword {
    float x;
    float y;
  };

  float x;               // world pixel of the 16 x 16 box's left edge
  float y;               // world pixel of its top edge
  int direction;         // not used
  int frame;             // animation column 0..3 of the walk, swing or launch
  int change_frame;      // frames towards the next animation step
  int sprite_direction;  // facing: 0 down, 1 up, 2 right, 3 left
  bool attack;           // a swing, throw or cast animation is running
  bool attack_key_down;  // latch of SPACE
  int health;
  int maxhealth;
  int mana;
  int maxmana;
  signed char collected_keys;  // keys of this floor, 0..10
  bool damage_taken;           // the damage latch
  int damage_timer;            // frames counted while the latch is set
  bool brang_attack;           // the running attack is a throw or cast
  int swd_speed;
  int swd_atk;
  int armor_def;
  int brang_atk;
  int brang_speed;
  int timer;          // frame counter of the armor effects
  int damaged_frame;  // hurt blink: -1 idle, 0..3 shown, 4 ended
  int change_dframe;
  std::uint32_t score;  // compared as unsigned with the high scores
  int level;
  int accuracy;
  int endurance;
  int strength;
  int intelligence;
  int experience;
  int exp_max;
  struct_sword wpn_sword;  // not used

  void getControl();  // one frame of behaviour, in the logic pass
  void draw();        // the sprite
  void draw2();       // the status panel
  static std::string inttostring(int integer);
};

extern obj_player player;
