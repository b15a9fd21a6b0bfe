#pragma once
// Starts a sound-effect file once through the sound engine; never blocks.
// `mode` is the loop flag; every caller passes false.
void play_sound(const char* filename, bool mode);
