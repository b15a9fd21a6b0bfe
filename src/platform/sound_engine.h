#pragma once
// The sound-effect engine. It plays WAV files by name, once, each start beside
// every sound already playing, and never blocks. It has its own sample
// instances on the audio addon's mixer, so effects never take the one reserved
// sample voice that decides which music track plays. Without a sound device it
// is still made, and stays silent.
#include <allegro5/allegro_audio.h>

class sound_engine {
 public:
  static constexpr int max_voices = 24;  // overlapping effects at once
  static constexpr int max_files = 16;   // distinct effect files decoded

  // Made once at set-up; null only when the engine itself cannot be made.
  static sound_engine* create();

  // Plays `file` (relative to the working directory) once; `loop` repeats it.
  // A missing or undecodable file plays nothing.
  void play2D(const char* file, bool loop);

  // Releases every voice and decoded sample, then the engine itself.
  void drop();

  // Called with each file name handed to play2D; tests listen here.
  void (*on_play)(const char* file) = nullptr;

 private:
  sound_engine() = default;
  ALLEGRO_SAMPLE* decoded(const char* file);

  ALLEGRO_MIXER* mixer = nullptr;
  ALLEGRO_SAMPLE_INSTANCE* voices[max_voices] = {};
  char names[max_files][64] = {};
  ALLEGRO_SAMPLE* samples[max_files] = {};
  bool missing[max_files] = {};
  int files = 0;
};
