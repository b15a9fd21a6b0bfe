#pragma once
// The once-per-press rule every handler of a latched key follows: on a frame
// on which the handler runs, a key that is down with its latch clear fires and
// sets the latch; a key that is up clears it. A handler that does not run
// leaves its latch alone.
#include <allegro5/allegro.h>

#include "shell/shell_globals.h"

// True when the key is down in this frame's snapshot.
inline bool key_is_down(int keycode) { return al_key_down(&kbstate, keycode); }

// The plain latch: returns true on a new press and sets the latch; clears it
// when the key is up.
inline bool key_latch(int keycode, bool& latch) {
  if (!key_is_down(keycode)) {
    latch = false;
    return false;
  }
  if (latch) return false;
  latch = true;
  return true;
}

// For handlers whose action may be refused and then must not set the latch
// (a swing during an attack, an equip on an empty cell): true on a press that
// finds the latch clear; the caller sets the latch itself when it acts.
inline bool key_latch_pressed(int keycode, bool& latch) {
  if (!key_is_down(keycode)) {
    latch = false;
    return false;
  }
  return !latch;
}
