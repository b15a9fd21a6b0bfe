/*
 * Binds each hook to a thin wrapper over Allegro, the clock, the game window or the relaunch, and
 * fills the global table with them during static initialisation. The keyboard helpers bypass the
 * table and edit a snapshot's key bits directly.
 */
#include "platform/platform.h"

#include <allegro5/allegro_native_dialog.h>

#include <cstring>

#include "platform/obj_window.h"
#include "platform/relaunch.h"

namespace {

void real_rest(double seconds) { al_rest(seconds); }

// Scaled to the window's size when it is not the start size.
void real_flip() { game_window.present(); }

void real_resized() { game_window.resized(); }

bool real_poll_event(ALLEGRO_EVENT_QUEUE* queue, int* type) {
  ALLEGRO_EVENT ev;
  // The zero timeout makes this return at once; on an empty queue `*type` keeps its old value.
  if (!al_wait_for_event_timed(queue, &ev, 0.0)) return false;
  *type = ev.type;
  return true;
}

void real_read_keyboard(ALLEGRO_KEYBOARD_STATE* state) { al_get_keyboard_state(state); }

int real_message_box(const char* title, const char* heading, const char* text, int flags) {
  return al_show_native_message_box(game_window.display, title, heading, text, nullptr, flags);
}

std::time_t real_clock() { return std::time(nullptr); }

}  // namespace

platform_hooks platform_real() {
  // Positional: the order must match the fields of platform_hooks.
  return {real_rest,        real_flip,  real_poll_event, real_read_keyboard,
          real_message_box, real_clock, relaunch_self,   real_resized};
}

platform_hooks platform = platform_real();

void keyboard_state_clear(ALLEGRO_KEYBOARD_STATE* state) { std::memset(state, 0, sizeof *state); }

void keyboard_state_set(ALLEGRO_KEYBOARD_STATE* state, int keycode, bool down) {
  if (keycode <= 0 || keycode >= ALLEGRO_KEY_MAX) return;
  // One bit per key, 32 to a word: keycode 40 is bit 8 of word 1.
  unsigned int bit = 1u << (keycode % 32);
  if (down)
    state->__key_down__internal__[keycode / 32] |= bit;
  else
    state->__key_down__internal__[keycode / 32] &= ~bit;
}
