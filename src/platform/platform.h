#pragma once
// The thin seams between the game and the outside world. The real program
// runs Allegro behind every hook; the test harness swaps in scripted versions
// so whole frames run headless, without sleeping or waiting for a person.
#include <allegro5/allegro.h>

#include <ctime>

struct platform_hooks {
  void (*rest)(double seconds);  // al_rest
  // Presents the finished frame through game_window.present: the flip alone
  // at the start size, the picture scaled to the window at any other.
  void (*flip)();
  // One non-blocking poll of the window's queue; true and the event type when
  // an event was taken.
  bool (*poll_event)(ALLEGRO_EVENT_QUEUE* queue, int* type);
  void (*read_keyboard)(ALLEGRO_KEYBOARD_STATE* state);  // al_get_keyboard_state
  // A modal native message box over the game's window; returns the button
  // pressed (1 = Yes / OK).
  int (*message_box)(const char* title, const char* heading, const char* text, int flags);
  std::time_t (*clock)();  // calendar seconds, time(0)
  void (*relaunch)();      // start a fresh copy of the game
  // The window took a new size: acknowledged, and the picture laid out anew.
  // Headless there is no window, so nothing to do.
  void (*resized)() = [] {};
};

// The hooks in force; `platform_real()` restores Allegro's.
extern platform_hooks platform;
platform_hooks platform_real();

// The keyboard snapshot is Allegro's own record; these set one key in it, so
// scripted input and the real keyboard are read by the same al_key_down.
void keyboard_state_clear(ALLEGRO_KEYBOARD_STATE* state);
void keyboard_state_set(ALLEGRO_KEYBOARD_STATE* state, int keycode, bool down);
