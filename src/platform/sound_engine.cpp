#include "platform/sound_engine.h"

#include <cstring>
#include <new>

sound_engine* sound_engine::create() {
  auto* e = new (std::nothrow) sound_engine;
  if (!e) return nullptr;
  // The mixer exists only when the audio system installed and the music voice
  // was reserved; otherwise the engine runs silent.
  e->mixer = al_is_audio_installed() ? al_get_default_mixer() : nullptr;
  if (e->mixer) {
    for (auto& v : e->voices) {
      v = al_create_sample_instance(nullptr);
      if (v && !al_attach_sample_instance_to_mixer(v, e->mixer)) {
        al_destroy_sample_instance(v);
        v = nullptr;
      }
    }
  }
  return e;
}

ALLEGRO_SAMPLE* sound_engine::decoded(const char* file) {
  for (int i = 0; i < files; i++)
    if (std::strcmp(names[i], file) == 0) return missing[i] ? nullptr : samples[i];
  if (files == max_files || std::strlen(file) >= sizeof names[0]) return nullptr;
  int i = files++;
  std::strcpy(names[i], file);
  samples[i] = al_load_sample(file);
  missing[i] = samples[i] == nullptr;  // remembered, so a missing file is looked up once
  return samples[i];
}

void sound_engine::play2D(const char* file, bool loop) {
  if (on_play) on_play(file);
  if (!mixer) return;
  ALLEGRO_SAMPLE* s = decoded(file);
  if (!s) return;
  for (auto* v : voices) {
    if (!v || al_get_sample_instance_playing(v)) continue;
    if (!al_set_sample(v, s)) return;
    al_set_sample_instance_playmode(v, loop ? ALLEGRO_PLAYMODE_LOOP : ALLEGRO_PLAYMODE_ONCE);
    al_set_sample_instance_gain(v, 1.0f);
    al_play_sample_instance(v);
    return;
  }
  // Every voice busy: this start is dropped rather than cutting another off.
}

void sound_engine::drop() {
  for (auto*& v : voices) {
    if (!v) continue;
    al_stop_sample_instance(v);
    al_destroy_sample_instance(v);
    v = nullptr;
  }
  for (int i = 0; i < files; i++)
    if (samples[i]) al_destroy_sample(samples[i]);
  files = 0;
  delete this;
}
