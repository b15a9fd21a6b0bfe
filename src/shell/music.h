#pragma once
// The music call and the stop. One sample voice is reserved for music, so a
// request starts its track only while nothing plays: the first request after
// a stop wins and every later one is refused until the next stop. The voice's
// rule is kept here too, so it holds the same with or without a sound device.
#include <allegro5/allegro_audio.h>

// The music call: the track looped, with its gain and speed, pan 0.
void music_play(ALLEGRO_SAMPLE* track, float gain, float speed);
// al_stop_samples: stops what plays and frees the voice.
void music_stop();

// What the voice holds: the track playing (null when free) and its speed.
extern ALLEGRO_SAMPLE* music_track;
extern float music_speed;
