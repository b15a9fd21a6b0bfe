#pragma once
// Every monster's values by floor, one row per floor 1..10 (read through
// floor_row(), which clamps any other floor number to the nearest row). Hit
// points are read once, at placement; everything else on each use.
#include <allegro5/allegro.h>

#include "shell/assets.h"

struct bat_row {
  int hp;          // at placement
  int experience;  // K of a kill, before the division by level
  int score;       // S of a kill
  int base;        // contact damage base
  int anim_limit;  // a live column shows for anim_limit + 1 frames
  ALLEGRO_BITMAP* const* sheet;
  bool second_step;  // the extra chase step of the upper floors
};

constexpr bat_row bat_values[10] = {
    // hp  K   S    B  anim  sheet  second step
    {120, 15, 20, 6, 10, &bat, false},    // 1
    {120, 15, 20, 6, 10, &bat, false},    // 2
    {120, 15, 20, 6, 10, &bat, false},    // 3
    {320, 15, 20, 6, 10, &bat, false},    // 4
    {320, 30, 50, 15, 10, &bat2, true},   // 5
    {320, 30, 50, 15, 10, &bat2, true},   // 6
    {320, 30, 50, 15, 10, &bat2, true},   // 7
    {500, 45, 100, 18, 8, &ghost, true},  // 8
    {500, 45, 100, 18, 8, &ghost, true},  // 9
    {500, 45, 100, 18, 8, &ghost, true},  // 10
};

struct slime_row {
  int hp;
  int experience;
  int score;
  int base;
  int famount;  // a live column shows for famount + 1 frames; it hops in column 0
  ALLEGRO_BITMAP* const* sheet;
};

constexpr slime_row slime_values[10] = {
    // hp  K   S   B  famount  sheet
    {100, 10, 10, 6, 6, &slime_monster},  // 1
    {100, 10, 10, 6, 6, &slime_monster},  // 2
    {250, 10, 10, 6, 6, &slime_monster},  // 3
    {250, 25, 40, 12, 5, &slime2},        // 4
    {250, 25, 40, 12, 5, &slime2},        // 5
    {450, 25, 40, 12, 5, &slime2},        // 6
    {450, 40, 80, 16, 4, &slime3},        // 7
    {450, 40, 80, 16, 4, &slime3},        // 8
    {450, 40, 80, 16, 4, &slime3},        // 9
    {450, 40, 80, 16, 4, &slime3},        // 10
};

struct mage_row {
  int hp;
  int fireball_base;  // damage base of its fireball
  int experience;
  int score;
  ALLEGRO_BITMAP* const* sheet;
};

constexpr mage_row mage_values[10] = {
    // hp  fireball B  K   S    sheet
    {200, 8, 20, 30, &mage},        // 1
    {200, 8, 20, 30, &mage},        // 2
    {200, 8, 20, 30, &mage},        // 3
    {200, 8, 20, 30, &mage},        // 4
    {200, 8, 20, 30, &mage},        // 5
    {400, 15, 35, 75, &mage2},      // 6
    {400, 15, 35, 75, &mage2},      // 7
    {400, 15, 35, 75, &mage2},      // 8
    {600, 20, 50, 150, &magehead},  // 9
    {600, 20, 50, 150, &magehead},  // 10
};

// The guardian eye is the same on every floor it could stand on.
constexpr int eye_hp = 2000;
constexpr int eye_base = 25;     // contact damage base
constexpr int eye_score = 1000;  // per eye; it gives no experience
constexpr float eye_size = 48;   // body W
constexpr int eye_flash_steps = 6;

// The 16-pixel monsters' body and flash.
constexpr float monster_size = 16;
constexpr int flash_steps = 4;
