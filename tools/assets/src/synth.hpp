// A small multi-voice synthesiser: square (with duty), triangle, noise and a
// drum voice, each with an ADSR envelope, playing tracker-like note data.
#pragma once

#include <string>
#include <vector>

namespace assets {

// Stereo audio at the shared sample rate, interleaved left/right.
struct stereo_buffer {
  std::vector<float> samples;
  size_t frames() const { return samples.size() / 2; }
};

enum class wave { square, triangle, noise, drums };

struct voice_setup {
  std::string name;
  wave kind = wave::square;
  float duty = 0.5f;  // square only
  float volume = 0.2f;
  float attack = 0.005f, decay = 0.1f, sustain = 0.7f, release = 0.05f;  // seconds, level
  float pan = 0.0f;                                                      // -1 left .. 1 right
  float vibrato_depth = 0.0f, vibrato_rate = 5.0f;  // semitones, Hz; after 0.2 s
  float echo_delay = 0.0f, echo_feedback = 0.0f;    // steps, gain per repeat
  float slide = 0.0f;                               // semitones per second (downward if negative)
  int octave = 0;                                   // added to every note
  float lowpass = 0.0f;                             // Hz; 0 leaves the wave bright
};

struct note_event {
  int step = 0;    // start, in steps of the whole song
  int length = 1;  // in steps, rests excluded
  int key = 0;     // MIDI key; for drums the instrument character
  float accent = 1.0f;
};

struct song {
  double bpm = 120.0;
  int steps_per_beat = 4;
  int total_steps = 0;
  std::vector<voice_setup> voices;
  std::vector<std::vector<note_event>> notes;  // per voice

  double step_seconds() const { return 60.0 / (bpm * steps_per_beat); }
  // Reads a score; throws with file and line on an error.
  static song load(const std::string& path);
};

// Renders the song as a seamless loop: every sound that runs past the end
// is folded back onto the start, so the last sample leads into the first.
stereo_buffer render_loop(const song& s, int sample_rate);

}  // namespace assets
