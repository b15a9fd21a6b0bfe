// The six sound effects, synthesised.
#pragma once

#include <string>
#include <vector>

namespace assets {

// The effect of that file name, mono at the shared sample rate, as loud as
// it can be with its copies overlapping a frame apart.
std::vector<float> make_effect(const std::string& file, double seconds, int copies,
                               int sample_rate);

// The peak of that many copies started frame_samples apart.
float overlap_peak(const std::vector<float>& s, int copies, int spacing);

}  // namespace assets
