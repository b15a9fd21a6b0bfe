/*
 * Writes mono float samples to disk as WAV or Ogg Vorbis, and folds a stereo mix down to the mono
 * input both writers take. The WAV header holds sizes worked out from the sample count, so it goes
 * out complete before the samples. The Vorbis path sends three header packets first, then feeds
 * audio in chunks and drains the encoder after each one. Failures surface as exceptions, and the
 * file handle closes itself on every way out.
 */
#include "audio_out.hpp"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace assets {
namespace {

struct file_closer {
  void operator()(FILE* f) const { std::fclose(f); }
};
using file_ptr = std::unique_ptr<FILE, file_closer>;

file_ptr open_for_writing(const std::string& path) {
  file_ptr f(std::fopen(path.c_str(), "wb"));
  if (!f) throw std::runtime_error("cannot write " + path);
  return f;
}

// Shifting the bytes out lowest first gives the little-endian order WAV needs, whatever the host's
// own order.
void put_u32(FILE* f, uint32_t v) {
  unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                        static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
  std::fwrite(b, 1, 4, f);
}

void put_u16(FILE* f, uint16_t v) {
  unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
  std::fwrite(b, 1, 2, f);
}

}  // namespace

void write_wav(const std::string& path, const std::vector<float>& mono, int sample_rate) {
  file_ptr f = open_for_writing(path);
  uint32_t data_bytes = static_cast<uint32_t>(mono.size() * 2);
  std::fwrite("RIFF", 1, 4, f.get());
  // This size counts what follows it: 4 bytes for WAVE, 24 for the format chunk and 8 for the data
  // chunk's header, then the samples. 1000 samples give 2000 data bytes and 2036 here.
  put_u32(f.get(), 36 + data_bytes);
  std::fwrite("WAVEfmt ", 1, 8, f.get());
  put_u32(f.get(), 16);
  put_u16(f.get(), 1);  // PCM
  put_u16(f.get(), 1);  // mono
  put_u32(f.get(), static_cast<uint32_t>(sample_rate));
  put_u32(f.get(), static_cast<uint32_t>(sample_rate * 2));
  put_u16(f.get(), 2);
  put_u16(f.get(), 16);
  std::fwrite("data", 1, 4, f.get());
  put_u32(f.get(), data_bytes);
  for (float x : mono) {
    // Clamping comes before scaling so the result fits 16 bits: 1.5 becomes 32767 and -1.5 becomes
    // -32767.
    long v = std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f);
    put_u16(f.get(), static_cast<uint16_t>(static_cast<int16_t>(v)));
  }
  if (std::ferror(f.get())) throw std::runtime_error("write failed: " + path);
}

std::vector<float> fold_to_mono(const stereo_buffer& audio, float peak) {
  std::vector<float> mono(audio.frames());
  float top = 0.0f;
  for (size_t i = 0; i < mono.size(); ++i) {
    mono[i] = 0.5f * (audio.samples[2 * i] + audio.samples[2 * i + 1]);
    top = std::max(top, std::fabs(mono[i]));
  }
  // Silence has no peak to scale by, so it is left as it is. Otherwise quiet mixes are raised as
  // well as loud ones lowered: a top of 0.5 with a peak of 0.8 multiplies by 1.6.
  if (top > 0.0f)
    for (float& x : mono) x *= peak / top;
  return mono;
}

void write_ogg(const std::string& path, const std::vector<float>& mono, int sample_rate,
               float quality) {
  file_ptr f = open_for_writing(path);
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 1, sample_rate, quality) != 0)
    throw std::runtime_error("vorbis encoder refused its set-up");
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "ENCODER", "keldrum asset generator");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 0x4b454c44);
  ogg_packet header, header_comm, header_code;
  vorbis_analysis_headerout(&vd, &vc, &header, &header_comm, &header_code);
  // The three headers must come first and in this order. Flushing them afterwards ends their page
  // early, so audio begins on a fresh one.
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &header_comm);
  ogg_stream_packetin(&os, &header_code);
  ogg_page og;
  auto write_page = [&](const ogg_page& page) {
    std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), f.get());
    std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), f.get());
  };
  while (ogg_stream_flush(&os, &og) != 0) write_page(og);

  const size_t chunk = 4096;
  size_t frames = mono.size(), done = 0;
  bool eos = false;
  // The loop runs until the last page is written, not until the input ends, because the encoder
  // holds samples back. 10000 frames go in as 4096, 4096 and 1808, then a zero count releases the
  // rest.
  while (!eos) {
    size_t n = std::min(chunk, frames - done);
    if (n == 0) {
      vorbis_analysis_wrote(&vd, 0);  // end of stream
    } else {
      float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      for (size_t i = 0; i < n; ++i) buffer[0][i] = mono[done + i];
      vorbis_analysis_wrote(&vd, static_cast<int>(n));
      done += n;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (!eos && ogg_stream_pageout(&os, &og) != 0) {
          write_page(og);
          if (ogg_page_eos(&og)) eos = true;
        }
      }
    }
  }
  // The info is cleared last because the encoder state refers to it.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  if (std::ferror(f.get())) throw std::runtime_error("write failed: " + path);
}

}  // namespace assets
