#include "platform/install_audio.h"

#include <allegro5/allegro_audio.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

// ALSA's error handler, as its library declares it; ours drops the message.
using alsa_error_handler = void (*)(const char* file, int line, const char* function, int err,
                                    const char* fmt, ...);
using alsa_set_handler = int (*)(alsa_error_handler);

void alsa_silent(const char*, int, const char*, int, const char*, ...) {}

// ALSA is loaded already, through the audio addon; looked up by name so the
// game needs neither its headers nor a link of its own. Null when absent.
alsa_set_handler alsa_handler_setter() {
  return reinterpret_cast<alsa_set_handler>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
}

}  // namespace

bool install_audio() {
  // OpenAL reads its log level when it starts; a player's own setting stands.
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  const alsa_set_handler set_handler = alsa_handler_setter();
  if (set_handler) set_handler(alsa_silent);
  const bool installed = al_install_audio();
  if (set_handler) set_handler(nullptr);  // ALSA's own reports again from here on
  if (!installed) std::fprintf(stderr, "-- No sound device: the game runs without sound.\n");
  return installed;
}
