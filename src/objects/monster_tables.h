#pragma once
// Every monster's values: one row shape for every kind, one row per kind and
// floor 1..last_floor (read through monster_values_of(), which clamps any
// other floor number to the nearest row). Hit points are read once, at
// placement; everything else on each use.
#include <allegro5/allegro.h>

#include <array>

#include "objects/monster_rules.h"
#include "shell/assets.h"
#include "shell/floor_row.h"
#include "shell/floors.h"

struct monster_row {
  int hp;          // at placement
  int experience;  // K of a kill, before the division by level
  int score;       // S of a kill
  int base;        // damage base: of its touch, for the mage of its fireball
  int anim_pace;   // a live column shows for anim_pace + 1 frames (the mage's
                   // fireball column; the eye's columns are facings, -1)
  ALLEGRO_BITMAP* const* sheet;
};

using floor_rows = std::array<monster_row, last_floor>;

// The guardian eye is the same on every floor it could stand on.
constexpr floor_rows every_floor(const monster_row& row) {
  floor_rows rows{};
  for (monster_row& r : rows) r = row;
  return rows;
}

// clang-format off
// By monster_kind.
constexpr floor_rows monster_values[] = {
    {{
        // the bat
        //  hp   K    S   B  pace  sheet
        { 120, 15,  20,  6, 10, &bat},           // 1
        { 120, 15,  20,  6, 10, &bat},           // 2
        { 120, 15,  20,  6, 10, &bat},           // 3
        { 320, 15,  20,  6, 10, &bat},           // 4
        { 320, 30,  50, 15, 10, &bat2},          // 5
        { 320, 30,  50, 15, 10, &bat2},          // 6
        { 320, 30,  50, 15, 10, &bat2},          // 7
        { 500, 45, 100, 18,  8, &ghost},         // 8
        { 500, 45, 100, 18,  8, &ghost},         // 9
        { 500, 45, 100, 18,  8, &ghost},         // 10
    }},
    {{
        // the slime: it hops while column 0 shows
        //  hp   K    S   B  pace  sheet
        { 100, 10,  10,  6,  6, &slime_monster}, // 1
        { 100, 10,  10,  6,  6, &slime_monster}, // 2
        { 250, 10,  10,  6,  6, &slime_monster}, // 3
        { 250, 25,  40, 12,  5, &slime2},        // 4
        { 250, 25,  40, 12,  5, &slime2},        // 5
        { 450, 25,  40, 12,  5, &slime2},        // 6
        { 450, 40,  80, 16,  4, &slime3},        // 7
        { 450, 40,  80, 16,  4, &slime3},        // 8
        { 450, 40,  80, 16,  4, &slime3},        // 9
        { 450, 40,  80, 16,  4, &slime3},        // 10
    }},
    {{
        // the mage: B is its fireball's
        //  hp   K    S   B  pace  sheet
        { 200, 20,  30,  8,  6, &mage},          // 1
        { 200, 20,  30,  8,  6, &mage},          // 2
        { 200, 20,  30,  8,  6, &mage},          // 3
        { 200, 20,  30,  8,  6, &mage},          // 4
        { 200, 20,  30,  8,  6, &mage},          // 5
        { 400, 35,  75, 15,  6, &mage2},         // 6
        { 400, 35,  75, 15,  6, &mage2},         // 7
        { 400, 35,  75, 15,  6, &mage2},         // 8
        { 600, 50, 150, 20,  6, &magehead},      // 9
        { 600, 50, 150, 20,  6, &magehead},      // 10
    }},
    // the guardian eye: 1000 per eye and no experience
    every_floor({2000, 0, 1000, 25, -1, &evil_eye}),
};
// clang-format on
static_assert(static_cast<int>(monster_kind::bat) == 0 &&
              static_cast<int>(monster_kind::slime) == 1 &&
              static_cast<int>(monster_kind::mage) == 2 &&
              static_cast<int>(monster_kind::eye) == 3);

constexpr const monster_row& monster_values_of(monster_kind kind, int f) {
  return monster_values[static_cast<int>(kind)][floor_row(f)];
}
inline const monster_row& monster_values_of(monster_kind kind) {
  return monster_values_of(kind, _floor);
}

// Side table of the bat: the extra chase step of the upper floors, by floor.
constexpr bool bat_second_step[last_floor] = {false, false, false, false, true,
                                              true,  true,  true,  true,  true};

// The body and flash of each kind: the 16-pixel monsters, and the eye.
constexpr float monster_size = 16;
constexpr int flash_steps = 4;
constexpr float eye_size = 48;  // body W
constexpr int eye_flash_steps = 6;
