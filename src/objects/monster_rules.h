#pragma once
// The rules every monster shares, written once and parameterised by body
// size W, flash steps N and damage base B. The monsters, the bombs, the
// bricks and the fire rain call them by name.

enum class monster_kind { bat, slime, mage, eye };

// The parts of a monster that the shared rules read and write; each monster
// lends its own fields for the call.
struct monster_body {
  float& x;  // top-left corner of the W x W body, world pixels
  float& y;
  int& hp;
  int& damaged_frame;  // flash step: below N shows, N or more none
  bool& destroyed;
};

// A hit restarts the flash (hit_flash, shell/hit_flash.h, steps it) when
// `damaged_frame` is at `from` or beyond (N for the usual rule: only when
// none shows).
void hit_flash_restart(int& damaged_frame, int from);

// The one damage rule of the game for hazards that respect the defence:
// base minus defence, at least 1, and the latch set. Only the mage's fireball
// passes heed_latch false and hurts through a set latch.
void hurt_player(int base, bool heed_latch = true);

// The touch of the W x W body (grown by 2 px) with the player: a push and a
// hurt while the player does not attack, a hit to the monster during a swing.
void monster_contact(monster_body m, float w, int n, int base);

// 2 px in the direction the player faces.
void knock_back(float& x, float& y);

// A dying monster's drop, seeded from its position.
void drop_roll(float x, float y);

// Experience K and score S of a kill of this kind on floor f (K before the
// division by level).
int kill_experience(monster_kind kind, int f);
int kill_score(monster_kind kind, int f);

// Experience K / level and score S for a kill; a level below 1 never divides.
void kill_reward(int k, int s);

// The death rule, at the start of a frame in view: below 1 hp the monster is
// destroyed and pays its reward for the current floor (an eye counts towards
// the end of the last floor instead of dropping and giving experience).
void monster_death(monster_body m, monster_kind kind);

// Drags the monster's corner 2 px per axis towards a flying Tornado magic.
void tornado_pull(float& x, float& y);

// A flying boomerang on the W x W body: damage, flash from step `from`, an
// optional knock-back, and the flight ends. True when it hit.
bool boomerang_hit(monster_body m, float w, int from, bool knock);

// A flying magic on the W x W body: damage and flash from step `from`; the
// magic flies on.
void magic_hit(monster_body m, float w, int from);

// Whether a sword stroke of the player reaches the W x W box at (x, y).
bool sword_hit_test(float x, float y, float w);

// The swing's hit in every frame of a sword swing that reaches the body:
// damage, a knock-back unless it was the killing blow, the flash. True when
// it hit.
bool sword_hit(monster_body m, float w, int n, bool knock);

// Hit points at placement, from the floor number as it is then.
int hp_tier(monster_kind kind);

// Places a monster alive on a free tile with no flash showing (step n + 1)
// and its death and live columns at 0; every other counter carries over from
// the last floor on purpose.
void place_monster(monster_body m, int& frame, int& frame2, monster_kind kind, int n);
