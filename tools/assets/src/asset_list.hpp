// The files the game reads from its working directory, with the sizes the
// drawing code relies on. Shared by the generator (which checks what it
// wrote) and by the asset test (which loads every file back).
#pragma once

#include <array>
#include <string_view>

namespace assets {

struct picture_spec {
  std::string_view file;
  int width;
  int height;
};

// Every picture, with its width and height in pixels.
inline constexpr std::array<picture_spec, 43> pictures{{
    {"keldrum.png", 64, 16},
    {"player.png", 64, 128},
    {"sword.png", 96, 96},
    {"items.png", 80, 16},
    {"live_and_mana.png", 56, 8},
    {"explosion.png", 160, 32},
    {"boomerang.png", 48, 12},
    {"brick_destroyed.png", 80, 16},
    {"logo.png", 480, 270},
    {"slime.png", 80, 32},
    {"magic1.png", 64, 16},
    {"sack.png", 32, 16},
    {"fireball.png", 64, 16},
    {"teleporter.png", 64, 16},
    {"bat.png", 80, 32},
    {"hurricane.png", 64, 16},
    {"mage.png", 80, 32},
    {"mage2.png", 80, 32},
    {"magehead.png", 80, 32},
    {"slime2.png", 80, 32},
    {"slime3.png", 80, 32},
    {"bat2.png", 80, 32},
    {"ghost.png", 80, 32},
    {"triangles.png", 64, 16},
    {"evil_eye.png", 384, 96},
    {"fire.png", 64, 24},
    {"qvr_logo.png", 240, 64},
    {"inventory_items.png", 504, 24},
    {"intro_back.png", 480, 270},
    {"intro_back2.png", 480, 270},
    {"story.png", 416, 312},
    {"damaged.png", 64, 16},
    {"ending.png", 480, 270},
    {"ending2.png", 480, 270},
    {"ending3.png", 416, 288},
    {"hiscore_back.png", 480, 270},
    {"fighters_bonus.png", 160, 176},
    {"mfighters_bonus.png", 160, 176},
    {"mages_bonus.png", 160, 176},
    {"amulet.png", 64, 64},
    {"final.png", 480, 270},
    {"credits.png", 240, 360},
    {"coming_eyes.png", 480, 300},
}};

struct sound_spec {
  std::string_view file;
  double seconds;  // exact length of the rendered sound
  int copies = 1;  // how many starts, a frame apart, can overlap
};

// A frame of the game: overlapping starts of an effect lie this far apart.
inline constexpr int frame_samples = 735;  // 44100 / 60

inline constexpr int sample_rate = 44100;

// Music loops: length = bars * 16 steps * 15 / bpm seconds (see music/*.txt);
// the generator refuses a score whose length differs from this table.
inline constexpr std::array<sound_spec, 4> tracks{{
    {"keldrum_theme2.ogg", 40.0},  // title: 16 bars at 96 bpm
    {"keldrum.ogg", 48.0},         // story and ending: 16 bars at 80 bpm
    {"keldrum_theme4.ogg", 90.0},  // floors 1-9: 42 bars at 112 bpm
    {"keldrum_theme3.ogg", 48.0},  // floor 10: 28 bars at 140 bpm
}};

// Copies: a bomb sounds on four frames in a row, a brick, a hurt hero and a
// hit monster on three.
inline constexpr std::array<sound_spec, 6> effects{{
    {"hit.wav", 0.12, 3},
    {"explode.wav", 0.9, 4},
    {"break.wav", 0.35, 3},
    {"hurt.wav", 0.3, 3},
    {"level_up.wav", 1.0, 1},
    {"magic.wav", 0.5, 1},
}};

inline constexpr std::string_view font_file = "arial.ttf";

}  // namespace assets
