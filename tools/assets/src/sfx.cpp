#include "sfx.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace assets {
namespace {

constexpr double two_pi = 6.283185307179586;

// A single copy peaks at -6 dBFS at most, and the copies that the game
// starts on consecutive frames together at -1 dBFS at most.
constexpr float single_peak = 0.5f;
constexpr float overlap_limit = 0.89f;

struct noise {
  uint32_t state = 0x9e3779b9u;
  double next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return (state >> 8) / 8388608.0 - 1.0;
  }
};

double square(double phase, double duty) { return std::fmod(phase, 1.0) < duty ? 1.0 : -1.0; }
double triangle(double phase) { return 4.0 * std::fabs(std::fmod(phase, 1.0) - 0.5) - 1.0; }

// Short fades at both ends so no copy starts or stops with a click.
void fade_ends(std::vector<float>& s, int rate) {
  size_t in = std::min(s.size() / 4, static_cast<size_t>(rate * 0.002));
  size_t out = std::min(s.size() / 4, static_cast<size_t>(rate * 0.01));
  for (size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / in;
  for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / out;
}

void scale_to(std::vector<float>& s, float peak) {
  float top = 0.0f;
  for (float x : s) top = std::max(top, std::fabs(x));
  if (top > 0.0f)
    for (float& x : s) x *= peak / top;
}

}  // namespace

float overlap_peak(const std::vector<float>& s, int copies, int spacing) {
  std::vector<float> sum(s.size() + static_cast<size_t>(spacing) * (copies - 1), 0.0f);
  for (int c = 0; c < copies; ++c)
    for (size_t i = 0; i < s.size(); ++i) sum[i + static_cast<size_t>(c) * spacing] += s[i];
  float top = 0.0f;
  for (float x : sum) top = std::max(top, std::fabs(x));
  return top;
}

std::vector<float> make_effect(const std::string& file, double seconds, int copies, int rate) {
  size_t count = static_cast<size_t>(std::llround(seconds * rate));
  std::vector<float> s(count);
  noise n;
  double phase = 0.0, low = 0.0;
  for (size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / rate;
    double u = t / seconds;  // 0..1 through the effect
    double v = 0.0;
    if (file == "hit.wav") {
      // A dry slap: a falling square blip over a burst of bright noise.
      phase += (900.0 * std::exp(-t * 25.0) + 180.0) / rate;
      v = 0.6 * square(phase, 0.25) * std::exp(-t * 40.0) + 0.5 * n.next() * std::exp(-t * 60.0);
    } else if (file == "explode.wav") {
      // Low rumble: noise through a closing low-pass, with a thump.
      double cutoff = 0.35 * std::exp(-t * 4.0) + 0.02;
      low += cutoff * (n.next() - low);
      phase += (90.0 * std::exp(-t * 6.0) + 30.0) / rate;
      v = (0.8 * low / (0.2 + cutoff) * 0.35 +
           0.5 * std::sin(two_pi * phase) * std::exp(-t * 8.0)) *
          std::pow(1.0 - u, 1.5);
    } else if (file == "break.wav") {
      // Crumbling stone: grainy noise bursts.
      double grain = std::sin(two_pi * 38.0 * t) > 0.2 ? 1.0 : 0.35;
      low += 0.25 * (n.next() - low);
      phase += 140.0 / rate;
      v = (0.8 * low * grain + 0.3 * triangle(phase) * std::exp(-t * 30.0)) *
          std::pow(1.0 - u, 2.0);
    } else if (file == "hurt.wav") {
      // A falling buzz.
      phase += (520.0 * std::exp(-t * 6.0) + 90.0) / rate;
      v = square(phase, 0.5) * (1.0 - u) * 0.8 + 0.2 * n.next() * (1.0 - u);
    } else if (file == "level_up.wav") {
      // A rising major arpeggio, C E G C E, with a shimmer.
      static const double keys[] = {72, 76, 79, 84, 88};
      int note = std::min(4, static_cast<int>(t / 0.09));
      double f = 440.0 * std::pow(2.0, (keys[note] - 69) / 12.0);
      double since = t - note * 0.09;
      phase += f / rate;
      double env = note < 4 ? std::exp(-since * 6.0) : std::exp(-since * 3.5);
      v = (0.6 * square(phase, 0.25) + 0.4 * triangle(phase * 2.0)) * env * (1.0 - u * 0.3);
    } else if (file == "magic.wav") {
      // A swirl: two detuned rising squares with tremolo.
      double f = 300.0 + 900.0 * u;
      phase += f / rate;
      v = (0.5 * square(phase, 0.5) + 0.5 * square(phase * 1.013, 0.125)) *
          (0.6 + 0.4 * std::sin(two_pi * 24.0 * t)) * std::sin(3.14159265 * u);
    } else {
      throw std::runtime_error("no effect named " + file);
    }
    s[i] = static_cast<float>(v);
  }
  fade_ends(s, rate);
  scale_to(s, single_peak);
  // A frame lasts its work plus a sleep of 1/60 s: try spacings up to 1/40 s.
  float together = 0.0f;
  for (int spacing = rate / 60; copies > 1 && spacing <= rate / 40; spacing += 3)
    together = std::max(together, overlap_peak(s, copies, spacing));
  if (together > overlap_limit)
    for (float& x : s) x *= overlap_limit / together;
  return s;
}

}  // namespace assets
