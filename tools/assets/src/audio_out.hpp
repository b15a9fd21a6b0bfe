// Writers of the two sound formats the game reads.
#pragma once

#include <string>
#include <vector>

#include "synth.hpp"

namespace assets {

// 16-bit PCM mono WAV.
void write_wav(const std::string& path, const std::vector<float>& mono, int sample_rate);
// Ogg Vorbis, stereo, variable bit rate of the given quality (0..1).
void write_ogg(const std::string& path, const stereo_buffer& audio, int sample_rate, float quality);

}  // namespace assets
