#pragma once
// The scene flow's globals: the current scene, its flags, the key latches,
// the frame counters of the opening and closing scenes and the keyboard
// snapshot. They live for the whole run; every subsystem reads them.
#include <allegro5/allegro.h>

// Scene numbers, the values of `scene`.
enum : char {
  scene_title = 0,
  scene_game = 1,
  scene_splash = 2,  // the start
  scene_floor_passed = 3,
  scene_story = 4,
  scene_hiscores = 5,
  scene_ending = 6,
  scene_ending2 = 7,
  scene_final = 8,
  scene_credits = 9,
};

// Facings of the player, copied into the boomerang and the magic at launch.
enum : int { facing_down = 0, facing_up = 1, facing_right = 2, facing_left = 3 };

extern ALLEGRO_KEYBOARD_STATE kbstate;  // read once a frame at the end of the logic pass
extern bool get_event;                  // the last poll of the window took an event
extern char scene;                      // current scene, starts at scene_splash
extern int _floor;                      // floor number 1..10
extern int pos;                         // the one menu cursor (title, floor passed, level-up)
extern int eyes_destroyed;              // guardian eyes destroyed, for the final-floor trigger
extern int time_bonus;                  // unpaused game frames, stops at 18000

// Flags of the scene flow.
extern bool esc;   // quit requested: the loop ends after this frame
extern bool dead;  // relaunch requested by the high-score screen
// `paused` is the pause flag; POSIX already has a function named pause.
extern bool paused;          // the world does not advance
extern bool level_up;        // the level-up choice is shown
extern bool inventory_open;  // the inventory screen is shown

// Key latches (a key acts once per press).
extern bool enter_down;      // ENTER, shared by every ENTER handler
extern bool i_key_down;      // TAB
extern bool esc_key_down;    // ESCAPE
extern bool lkeydown;        // UP in menus, LEFT on the level-up screen
extern bool rkeydown;        // DOWN in menus, RIGHT on the level-up screen
extern bool key_downs[256];  // letters 1..26 and BACKSPACE at 128 of the name entry

// Opening and closing scenes.
extern int frame;            // splash frame counter 1..180
extern float y2;             // height of the scrolling pictures
extern bool lets_wait;       // the floor-passed screen still has to show its result
extern int scene8_frame;     // final-floor scene frame 1..1800
extern int c_aframe;         // amulet frame counter
extern int aframe;           // amulet animation step 0..3
extern const char* s8_text;  // caption of the final-floor scene

// High-score screen.
extern bool find_place;  // the first frame's insertion has run
extern bool skip;        // no place was won: no name entry
extern int position;     // rank 1..10 of the place won
extern char name[30];    // the typed name, zero-terminated, at most 29 letters
extern int namepos;      // letters typed

// The game-scene population row of the current floor.
extern int amounts[6];

// Sets every global of the scene flow back to its program-start value.
void reset_shell_globals();
