/*
 * Starts and stops looped music, with music_track doubling as the busy flag.
 */
#include "shell/music.h"

ALLEGRO_SAMPLE* music_track;
float music_speed;

void music_play(ALLEGRO_SAMPLE* track, float gain, float speed) {
  if (music_track || !track) return;  // the one voice is busy
  music_track = track;
  music_speed = speed;
  if (al_is_audio_installed())
    al_play_sample(track, gain, 0.0f, speed, ALLEGRO_PLAYMODE_LOOP, nullptr);
}

void music_stop() {
  // Cleared even without audio, or later requests would stay refused.
  music_track = nullptr;
  if (al_is_audio_installed()) al_stop_samples();
}
