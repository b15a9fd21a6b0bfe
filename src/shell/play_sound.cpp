/*
 * Passes effects to the sound engine; without one, calls do nothing.
 */
#include "shell/play_sound.h"

#include "platform/sound_engine.h"
#include "shell/assets.h"

void play_sound(const char* filename, bool mode) {
  if (engine) engine->play2D(filename, mode);
}
