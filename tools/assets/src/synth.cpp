/*
 * Turns a text score into a looping stereo buffer in two stages. song::load reads the lines,
 * checks that patterns and voices fit together, then flattens the pattern order into one event
 * list per voice, with steps counted from the start of the song. render_loop synthesises each
 * event as a mono sound, through drum for drum voices and tone for the rest, and add_sound mixes
 * it in with wrap-around. One noise generator state passes by reference through every sound, so
 * the noise a hit gets depends on the sounds rendered before it.
 */
#include "synth.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace assets {
namespace {

constexpr double two_pi = 6.283185307179586;

// Note names: C4 is MIDI 60; '#' sharpens, 'b' after the letter flattens.
bool parse_note(const std::string& t, int& key) {
  // Semitones above C, indexed by letter from A. "F#3" gives 5 + 1 + (3 + 1) * 12 = 54, and "Bb3"
  // gives 11 - 1 + 48 = 58.
  static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (t.size() < 2 || t[0] < 'A' || t[0] > 'G') return false;
  int k = base[t[0] - 'A'];
  size_t i = 1;
  if (t[i] == '#') {
    ++k;
    ++i;
  } else if (t[i] == 'b' && i + 1 < t.size()) {
    --k;
    ++i;
  }
  // An accidental may have used up the last character, as in "C#", which leaves no octave to read.
  if (i >= t.size()) return false;
  int octave = std::atoi(t.c_str() + i);
  key = k + (octave + 1) * 12;
  return true;
}

wave parse_wave(const std::string& w) {
  if (w == "square") return wave::square;
  if (w == "triangle") return wave::triangle;
  if (w == "noise") return wave::noise;
  if (w == "drums") return wave::drums;
  throw std::runtime_error("unknown wave " + w);
}

// Correction that rounds off a step of height 2 at phase 0, where t is the phase in 0..1 and dt
// the phase advance per sample. It rises to 1 just before the wrap and restarts from -1 just after
// it, so a jump from -1 to 1 passes through 0. Further than one sample from the edge it is 0.
double poly_blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

float envelope(const voice_setup& v, double t, double gate) {
  auto held = [&](double u) -> double {
    // The strict comparisons here and below also keep a zero attack or decay from being divided
    // by.
    if (u < v.attack) return u / v.attack;
    u -= v.attack;
    if (u < v.decay) return 1.0 - (1.0 - v.sustain) * (u / v.decay);
    return v.sustain;
  };
  if (t < gate) return static_cast<float>(held(t));
  // Release starts from the level reached at the gate, not from sustain, so a short note does not
  // jump. With attack 0.005 and gate 0.003 it fades from 0.6.
  double level = held(gate);
  double r = t - gate;
  if (r >= v.release) return 0.0f;
  return static_cast<float>(level * (1.0 - r / v.release));
}

// Adds one sound into the loop at frame start, folding past the end.
void add_sound(stereo_buffer& out, size_t start, const std::vector<float>& mono, float pan,
               float gain) {
  size_t n = out.frames();
  // Echo pans can leave the range: a voice at 0.9 asks for -1.2, which would put a negative number
  // under the square root for the right side. The roots keep left² + right² equal to gain², so
  // loudness does not change with pan.
  pan = std::clamp(pan, -1.0f, 1.0f);
  float left = gain * std::sqrt(0.5f * (1.0f - pan)), right = gain * std::sqrt(0.5f * (1.0f + pan));
  for (size_t i = 0; i < mono.size(); ++i) {
    // The modulo lets a sound start beyond the end or wrap several times when it is longer than
    // the loop.
    size_t f = (start + i) % n;
    out.samples[2 * f] += mono[i] * left;
    out.samples[2 * f + 1] += mono[i] * right;
  }
}

std::vector<float> tone(const voice_setup& v, const note_event& e, double step_s, int rate,
                        uint32_t& noise_state) {
  // Sounding for 92% of the length leaves a small gap, so repeated notes are heard as separate.
  double gate = e.length * step_s * 0.92;
  // Noise never holds its sustain level: release begins as soon as the decay ends.
  if (v.kind == wave::noise) gate = std::min(gate, static_cast<double>(v.attack + v.decay));
  size_t count = static_cast<size_t>((gate + v.release) * rate) + 1;
  std::vector<float> out(count);
  // Key 69 is 440 Hz and twelve keys double it. The noise period below comes from this base pitch,
  // so slide and vibrato leave noise unchanged.
  double freq = 440.0 * std::pow(2.0, (e.key + 12 * v.octave - 69) / 12.0);
  double phase = 0.0, held = 0.0;
  int noise_countdown = 0;
  // Noise pitch works like a period register: higher keys re-sample faster.
  int noise_period = std::max(1, static_cast<int>(rate / (freq * 8.0)));
  // A gentle one-pole low-pass takes the edge off square waves.
  double lp_coeff = v.lowpass > 0.0f ? 1.0 - std::exp(-two_pi * v.lowpass / rate) : 1.0, lp = 0.0;
  for (size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / rate;
    double semis = v.slide * t;
    // Vibrato waits 0.2 s and then grows to full depth by 0.45 s, so short notes stay steady.
    if (v.vibrato_depth > 0.0f && t > 0.2)
      semis += v.vibrato_depth * std::sin(two_pi * v.vibrato_rate * (t - 0.2)) *
               std::min(1.0, (t - 0.2) * 4.0);
    double f = freq * std::pow(2.0, semis / 12.0);
    double dt = f / rate;
    double s = 0.0;
    switch (v.kind) {
      case wave::square:
        s = phase < v.duty ? 1.0 : -1.0;
        s += poly_blep(phase, dt);
        // Shifting the phase by the duty puts the falling edge at 0, where the correction expects
        // it; it is subtracted because this edge goes down.
        s -= poly_blep(std::fmod(phase + 1.0 - v.duty, 1.0), dt);
        // The average of the raw wave is 2 * duty - 1. At duty 0.25 that is -0.5, so the levels
        // become 1.5 and -0.5.
        s -= 2.0 * v.duty - 1.0;  // no DC offset for narrow duties
        break;
      case wave::triangle:
        s = 4.0 * std::fabs(phase - 0.5) - 1.0;
        break;
      case wave::noise:
      case wave::drums:
        if (--noise_countdown <= 0) {
          noise_countdown = noise_period;
          // A xorshift step, which needs a non-zero state because zero would only yield zero. The
          // top 24 bits are then scaled to -1 up to just under 1.
          noise_state ^= noise_state << 13;
          noise_state ^= noise_state >> 17;
          noise_state ^= noise_state << 5;
          held = (noise_state >> 8) / 8388608.0 - 1.0;
        }
        s = held;
        break;
    }
    // Accumulating phase, rather than computing it from time, keeps the wave continuous while
    // slide and vibrato change the frequency.
    phase += dt;
    phase -= std::floor(phase);
    // With no low-pass set the coefficient is 1, so lp simply equals s.
    lp += lp_coeff * (s - lp);
    out[i] = static_cast<float>(lp * envelope(v, t, gate) * e.accent);
  }
  return out;
}

// Drum hits: 'k' kick, 's' snare, 'h' closed hat, 'H' open hat, 't' tom.
std::vector<float> drum(char which, int rate, uint32_t& noise_state, float accent) {
  double length = which == 'k'   ? 0.22
                  : which == 's' ? 0.18
                  : which == 'H' ? 0.25
                  : which == 't' ? 0.2
                                 : 0.05;
  size_t count = static_cast<size_t>(length * rate);
  std::vector<float> out(count);
  double phase = 0.0, low = 0.0, prev = 0.0;
  for (size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / rate;
    // This linear fade reaches zero at the end of the hit, since the exponential decays alone
    // would be cut off at a small non-zero level.
    double fall = 1.0 - t / length;
    // The generator advances on every sample, even for kicks and toms that ignore the noise, so
    // adding any hit shifts the noise of later sounds.
    noise_state ^= noise_state << 13;
    noise_state ^= noise_state >> 17;
    noise_state ^= noise_state << 5;
    double n = (noise_state >> 8) / 8388608.0 - 1.0;
    double s = 0.0;
    if (which == 'k' || which == 't') {
      double f0 = which == 'k' ? 150.0 : 220.0, f1 = which == 'k' ? 45.0 : 110.0;
      // The pitch drops quickly from f0 towards f1: a kick starts at 150 Hz and is near 50 Hz
      // after 0.1 s.
      double f = f1 + (f0 - f1) * std::exp(-t * 30.0);
      phase += f / rate;
      s = std::sin(two_pi * phase) * std::exp(-t * (which == 'k' ? 12.0 : 16.0));
    } else if (which == 's') {
      phase += 180.0 / rate;
      low += 0.5 * (n - low);
      s = 0.6 * low * std::exp(-t * 18.0) + 0.4 * std::sin(two_pi * phase) * std::exp(-t * 30.0);
    } else {
      // Any character without its own branch lands here too and sounds like a short closed hat.
      double high = n - prev;  // crude high-pass: hats are bright
      prev = n;
      s = 0.5 * high * std::exp(-t * (which == 'H' ? 14.0 : 60.0));
    }
    out[i] = static_cast<float>(s * fall * accent);
  }
  return out;
}

}  // namespace

song song::load(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  song s;
  std::map<std::string, std::map<std::string, std::vector<std::string>>> patterns;
  std::map<std::string, int> pattern_steps;
  std::vector<std::string> order;
  std::string current, line;
  int number = 0;
  // Uses the current line number, so it suits only the reading loop; the later checks name the
  // pattern instead.
  auto fail = [&](const std::string& what) {
    throw std::runtime_error(path + ":" + std::to_string(number) + ": " + what);
  };
  while (std::getline(in, line)) {
    ++number;
    auto hash = line.find('#');
    // '#' also sharpens a note: only a '#' at the start of a word starts a comment.
    while (hash != std::string::npos && hash > 0 && line[hash - 1] != ' ' && line[hash - 1] != '\t')
      hash = line.find('#', hash + 1);
    if (hash != std::string::npos) line = line.substr(0, hash);
    std::istringstream words(line);
    std::string word;
    if (!(words >> word)) continue;
    if (word == "bpm")
      words >> s.bpm;
    else if (word == "voice") {
      voice_setup v;
      std::string kind;
      words >> v.name >> kind;
      v.kind = parse_wave(kind);
      std::string key;
      while (words >> key) {
        if (key == "duty")
          words >> v.duty;
        else if (key == "vol")
          words >> v.volume;
        else if (key == "adsr")
          words >> v.attack >> v.decay >> v.sustain >> v.release;
        else if (key == "pan")
          words >> v.pan;
        else if (key == "vib")
          words >> v.vibrato_depth >> v.vibrato_rate;
        else if (key == "echo")
          words >> v.echo_delay >> v.echo_feedback;
        else if (key == "slide")
          words >> v.slide;
        else if (key == "octave")
          words >> v.octave;
        else if (key == "lp")
          words >> v.lowpass;
        else
          fail("unknown voice setting " + key);
      }
      s.voices.push_back(v);
    } else if (word == "pattern") {
      words >> current;
    } else if (word == "order") {
      // Names are resolved after the whole file is read, so an order line may precede its
      // patterns. Several order lines add up, and a name may repeat.
      std::string name;
      while (words >> name) order.push_back(name);
    } else if (word.back() == ':') {
      if (current.empty()) fail("notes outside a pattern");
      std::string voice = word.substr(0, word.size() - 1);
      std::string token;
      // A second line for the same voice in a pattern appends to its steps, so long patterns can
      // be split. Bar marks are dropped and take no time.
      auto& steps = patterns[current][voice];
      while (words >> token)
        if (token != "|") steps.push_back(token);
    } else
      fail("unknown directive " + word);
  }
  // Every voice line of a pattern must have the pattern's length.
  for (auto& [name, voices] : patterns) {
    int len = -1;
    for (auto& [voice, steps] : voices) {
      bool known = std::any_of(s.voices.begin(), s.voices.end(),
                               [&](const voice_setup& v) { return v.name == voice; });
      if (!known) throw std::runtime_error(path + ": pattern " + name + ": no voice " + voice);
      if (len >= 0 && static_cast<int>(steps.size()) != len)
        throw std::runtime_error(path + ": pattern " + name + ": voice " + voice + " has " +
                                 std::to_string(steps.size()) + " steps, expected " +
                                 std::to_string(len));
      len = static_cast<int>(steps.size());
    }
    pattern_steps[name] = len;
  }
  // The event lists share their index with voices, and render_loop relies on that pairing.
  s.notes.resize(s.voices.size());
  int at = 0;
  for (auto& name : order) {
    if (!patterns.count(name)) throw std::runtime_error(path + ": no pattern " + name);
    for (size_t vi = 0; vi < s.voices.size(); ++vi) {
      auto it = patterns[name].find(s.voices[vi].name);
      // A voice absent from the pattern stays silent for it; the position still advances by the
      // pattern's length below.
      if (it == patterns[name].end()) continue;
      const auto& steps = it->second;
      for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
        std::string t = steps[i];
        // Holds were already counted by the note before them. One at the start of a pattern is
        // skipped, so notes do not extend across patterns.
        if (t == "-" || t == ".") continue;
        note_event e;
        e.step = at + i;
        if (t.back() == '!') {
          e.accent = 1.4f;
          t.pop_back();
        }
        if (s.voices[vi].kind == wave::drums) {
          // Each character is its own hit on the same step: "kh!" gives an accented kick and an
          // accented hat together.
          for (char c : t) {
            note_event d = e;
            d.key = c;
            s.notes[vi].push_back(d);
          }
          continue;
        }
        if (!parse_note(t, e.key))
          throw std::runtime_error(path + ": pattern " + name + ": bad note " + t);
        // Counts the holds that follow: "C4 - - ." gives length 3.
        int j = i + 1;
        while (j < static_cast<int>(steps.size()) && steps[j] == "-") ++j;
        e.length = j - i;
        s.notes[vi].push_back(e);
      }
    }
    at += pattern_steps[name];
  }
  s.total_steps = at;
  return s;
}

stereo_buffer render_loop(const song& s, int sample_rate) {
  stereo_buffer out;
  double step_s = s.step_seconds();
  // The length comes from the steps alone, never from sound tails. At 120 bpm with 4 steps per
  // beat a step lasts 0.125 s, so 16 steps at 44100 Hz make 88200 frames.
  size_t frames = static_cast<size_t>(std::llround(s.total_steps * step_s * sample_rate));
  out.samples.assign(frames * 2, 0.0f);
  uint32_t noise_state = 0x1234567u;
  for (size_t vi = 0; vi < s.voices.size(); ++vi) {
    const voice_setup& v = s.voices[vi];
    for (const note_event& e : s.notes[vi]) {
      std::vector<float> sound =
          v.kind == wave::drums ? drum(static_cast<char>(e.key), sample_rate, noise_state, e.accent)
                                : tone(v, e, step_s, sample_rate, noise_state);
      // Rounding from the absolute step keeps errors from adding up over the song.
      size_t start = static_cast<size_t>(std::llround(e.step * step_s * sample_rate));
      add_sound(out, start, sound, v.pan, v.volume);
      // Echoes bounce between the sides and fold around the loop too.
      float gain = v.volume;
      // Up to three repeats, each scaled by the feedback: volume 0.2 with feedback 0.5 gives 0.1,
      // 0.05 and 0.025. Odd repeats use the mirrored pan moved 0.3 to the left, so even a centred
      // voice bounces.
      for (int k = 1; k <= 3 && v.echo_delay > 0.0f; ++k) {
        gain *= v.echo_feedback;
        size_t when =
            start + static_cast<size_t>(std::llround(k * v.echo_delay * step_s * sample_rate));
        add_sound(out, when, sound, k % 2 ? -v.pan - 0.3f : v.pan, gain);
      }
    }
  }
  return out;
}

}  // namespace assets
