/*
 * Holds the scene flow's shared state, each variable defined with its program-start value, and a
 * reset that assigns those same values again at run time. The two lists must agree: a start value
 * changed in one place only makes a reset differ from a fresh start.
 */
#include "shell/shell_globals.h"

#include <cstring>

ALLEGRO_KEYBOARD_STATE kbstate;
bool get_event;
char scene = scene_splash;
int _floor = 1;
int pos;
int eyes_destroyed;
int time_bonus;

bool esc;
bool dead;
bool paused;
bool level_up;
bool inventory_open;

bool enter_down;
bool i_key_down;
bool esc_key_down;
bool lkeydown;
bool rkeydown;
bool key_downs[256];

int frame = 1;
float y2 = 270.0f;
bool lets_wait = true;
int scene8_frame;
int c_aframe;
int aframe;
const char* s8_text;

bool find_place;
bool skip = true;
int position;
char name[30];
int namepos;

int amounts[6];

void reset_shell_globals() {
  // A zeroed snapshot reads as no key held until the keyboard is polled again.
  std::memset(&kbstate, 0, sizeof kbstate);
  get_event = false;
  scene = scene_splash;
  _floor = 1;
  pos = eyes_destroyed = time_bonus = 0;
  esc = dead = paused = level_up = inventory_open = false;
  enter_down = i_key_down = esc_key_down = lkeydown = rkeydown = false;
  std::memset(key_downs, 0, sizeof key_downs);
  frame = 1;
  y2 = 270.0f;
  lets_wait = true;
  scene8_frame = c_aframe = aframe = 0;
  s8_text = nullptr;
  find_place = false;
  skip = true;
  position = 0;
  std::memset(name, 0, sizeof name);
  namepos = 0;
  std::memset(amounts, 0, sizeof amounts);
}
