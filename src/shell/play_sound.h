#pragma once
// Starts a sound-effect file once through the sound engine; never blocks.
// `mode` is the loop flag; every caller passes false.
void play_sound(const char* filename, bool mode);

// The six effects, by file name: every call passes one of these.
inline constexpr const char* sfx_hit = "hit.wav";            // a monster hit, a menu move
inline constexpr const char* sfx_explode = "explode.wav";    // a bomb
inline constexpr const char* sfx_break = "break.wav";        // a brick
inline constexpr const char* sfx_hurt = "hurt.wav";          // the hero hurt
inline constexpr const char* sfx_level_up = "level_up.wav";  // a level gained
inline constexpr const char* sfx_magic = "magic.wav";        // a sword magic cast
