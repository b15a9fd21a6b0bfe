// Writers of the two sound formats the game reads.
#pragma once

#include <string>
#include <vector>

#include "synth.hpp"

namespace assets {

// 16-bit PCM mono WAV.
void write_wav(const std::string& path, const std::vector<float>& mono, int sample_rate);
// Ogg Vorbis, mono, variable bit rate of the given quality (0..1).
void write_ogg(const std::string& path, const std::vector<float>& mono, int sample_rate,
               float quality);
// The stereo mix folded to one channel, its loudest sample at `peak`. The
// game loads each track whole into memory, where one channel takes half.
std::vector<float> fold_to_mono(const stereo_buffer& audio, float peak);

}  // namespace assets
