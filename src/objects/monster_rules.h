#pragma once
// The rules every monster shares, written once and parameterised by body
// size W, flash steps N and damage base B. The monsters, the bombs, the
// bricks and the fire rain call them by name.

enum class monster_kind { bat, slime, mage, eye };

// The one damage rule of the game for hazards that respect the defence.
void hurt_player(int base);

// Whether a sword stroke of the player reaches the W x W box at (x, y).
bool sword_hit_test(float x, float y, float w);

// A dying monster's drop, seeded from its position.
void drop_roll(float x, float y);

// Experience K of a kill of this kind on floor f (before the division by level).
int kill_experience(monster_kind kind, int f);

// Experience K / level and score S for a kill; a level below 1 never divides.
void kill_reward(int k, int s);
