// Every file the game reads at start-up or plays is loaded back through
// Allegro from the game folder (the working directory of this test).

#include <allegro5/allegro.h>
#include <allegro5/allegro_acodec.h>
#include <allegro5/allegro_audio.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "asset_list.hpp"

namespace {

// Shares one start of Allegro among all the tests below: the static set-up runs once before the
// first of them and the tear-down once after the last. Each test then loads its own files.
class AssetFiles : public ::testing::Test {
 protected:
  // The order matters: al_init comes before the addons, and the font addon before the ttf addon
  // that registers with it.
  static void SetUpTestSuite() {
    ASSERT_TRUE(al_init());
    ASSERT_TRUE(al_init_image_addon());
    ASSERT_TRUE(al_init_font_addon());
    ASSERT_TRUE(al_init_ttf_addon());
    // Samples load without a sound device, once the audio addon has been
    // asked to start (it fails on a machine without one).
    al_install_audio();
    ASSERT_TRUE(al_init_acodec_addon());
    // Memory bitmaps need no display, and their pixels can be read directly. The flag affects only
    // bitmaps made after it, so it is set before any test loads one.
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
  }
  // Every sample is destroyed by its test; the audio system goes before exit.
  static void TearDownTestSuite() { al_uninstall_audio(); }
};

// Peak and mean absolute level of a sample's data, over all channels.
struct levels {
  // Both are fractions of full scale, so 1.0 is the loudest 16-bit value. An empty sample leaves
  // them at zero.
  double peak = 0.0, mean = 0.0;
};

// Gathers the sum of the absolute values in out.mean and turns it into the mean only at the end.
levels measure(ALLEGRO_SAMPLE* s) {
  // The length counts sample frames, each holding one value per channel: 1000 stereo frames give
  // 2000 values.
  size_t values = al_get_sample_length(s) * al_get_channel_count(al_get_sample_channels(s));
  const void* data = al_get_sample_data(s);
  levels out;
  auto add = [&](double v) {
    out.peak = std::max(out.peak, std::fabs(v));
    out.mean += std::fabs(v);
  };
  // Brings both formats to one scale: a 16-bit -32768 becomes a level of 1.0 and 16384 becomes
  // 0.5, while float data is already in that range.
  switch (al_get_sample_depth(s)) {
    case ALLEGRO_AUDIO_DEPTH_INT16:
      for (size_t i = 0; i < values; ++i) add(static_cast<const int16_t*>(data)[i] / 32768.0);
      break;
    case ALLEGRO_AUDIO_DEPTH_FLOAT32:
      for (size_t i = 0; i < values; ++i) add(static_cast<const float*>(data)[i]);
      break;
    default:
      // Marks the test as failed but lets it run on, with both levels still zero.
      ADD_FAILURE() << "unexpected sample depth " << al_get_sample_depth(s);
  }
  if (values) out.mean /= values;
  return out;
}

TEST_F(AssetFiles, EveryPictureLoadsWithTheSizeItsDrawingExpects) {
  for (const assets::picture_spec& p : assets::pictures) {
    std::string file(p.file);
    ALLEGRO_BITMAP* b = al_load_bitmap(file.c_str());
    ASSERT_NE(b, nullptr) << file;
    EXPECT_EQ(al_get_bitmap_width(b), p.width) << file;
    EXPECT_EQ(al_get_bitmap_height(b), p.height) << file;
    al_destroy_bitmap(b);
  }
}

TEST_F(AssetFiles, SpriteCellsAreNotEmpty) {
  // Each cell that the game draws holds some visible pixels.
  struct sheet_cells {
    const char* file;
    // Cell size in pixels, then how many cells are checked across and down: 48, 48, 8, 2 covers an
    // area of 384 x 96.
    int cell_w, cell_h, columns, rows;
  };
  const sheet_cells sheets[] = {
      {"keldrum.png", 16, 16, 4, 1},
      {"player.png", 16, 16, 4, 8},
      {"sword.png", 24, 24, 4, 4},
      {"items.png", 16, 16, 5, 1},
      {"explosion.png", 32, 32, 5, 1},
      {"boomerang.png", 12, 12, 4, 1},
      {"brick_destroyed.png", 16, 16, 5, 1},
      {"slime.png", 16, 16, 4, 1},
      {"bat.png", 16, 16, 4, 1},
      {"ghost.png", 16, 16, 4, 1},
      {"mage.png", 16, 16, 4, 1},
      {"magehead.png", 16, 16, 4, 1},
      {"magic1.png", 16, 16, 4, 1},
      {"fireball.png", 16, 16, 4, 1},
      {"hurricane.png", 16, 16, 4, 1},
      {"triangles.png", 16, 16, 4, 1},
      {"teleporter.png", 16, 16, 4, 1},
      {"damaged.png", 16, 16, 4, 1},
      {"evil_eye.png", 48, 48, 8, 2},
      {"fire.png", 16, 24, 4, 1},
      {"inventory_items.png", 24, 24, 21, 1},
  };
  for (const sheet_cells& s : sheets) {
    ALLEGRO_BITMAP* b = al_load_bitmap(s.file);
    ASSERT_NE(b, nullptr) << s.file;
    for (int r = 0; r < s.rows; ++r)
      for (int c = 0; c < s.columns; ++c) {
        int visible = 0;
        for (int y = 0; y < s.cell_h; ++y)
          for (int x = 0; x < s.cell_w; ++x) {
            unsigned char red, green, blue, alpha;
            // Column and row pick the cell's top left corner: for 16 x 16 cells, column 3 of row 1
            // starts at pixel 48, 16.
            al_unmap_rgba(al_get_pixel(b, c * s.cell_w + x, r * s.cell_h + y), &red, &green, &blue,
                          &alpha);
            visible += alpha > 0;
          }
        // At least five pixels must show, so a few stray ones do not pass for a sprite. Even the
        // faintest alpha above zero counts.
        EXPECT_GT(visible, 4) << s.file << " cell " << c << "," << r;
      }
    al_destroy_bitmap(b);
  }
}

TEST_F(AssetFiles, FontLoadsAtBothSizesTheGameUses) {
  for (int size : {24, 16}) {
    ALLEGRO_FONT* f = al_load_ttf_font(std::string(assets::font_file).c_str(), size, 0);
    ASSERT_NE(f, nullptr) << size;
    EXPECT_GT(al_get_text_width(f, "NEW GAME"), 0);
    al_destroy_font(f);
  }
}

TEST_F(AssetFiles, MusicTracksDecodeToLoopsOfTheirLength) {
  for (const assets::sound_spec& t : assets::tracks) {
    std::string file(t.file);
    ALLEGRO_SAMPLE* s = al_load_sample(file.c_str());
    ASSERT_NE(s, nullptr) << file;
    EXPECT_EQ(al_get_sample_frequency(s), static_cast<unsigned>(assets::sample_rate)) << file;
    // The cast keeps the fraction that an integer division would drop. The length is per channel,
    // so stereo does not double the time.
    double seconds = static_cast<double>(al_get_sample_length(s)) / al_get_sample_frequency(s);
    EXPECT_GE(seconds, 30.0) << file;
    EXPECT_LE(seconds, 90.0) << file;
    EXPECT_NEAR(seconds, t.seconds, 0.01) << file;
    levels l = measure(s);
    EXPECT_GT(l.mean, 0.01) << file << " is (nearly) silent";
    EXPECT_LT(l.peak, 0.99) << file << " clips";
    al_destroy_sample(s);
  }
}

TEST_F(AssetFiles, EffectsDecodeAndLeaveRoomForOverlappingCopies) {
  for (const assets::sound_spec& e : assets::effects) {
    std::string file(e.file);
    ALLEGRO_SAMPLE* s = al_load_sample(file.c_str());
    ASSERT_NE(s, nullptr) << file;
    EXPECT_EQ(al_get_sample_frequency(s), static_cast<unsigned>(assets::sample_rate)) << file;
    double seconds = static_cast<double>(al_get_sample_length(s)) / al_get_sample_frequency(s);
    EXPECT_NEAR(seconds, e.seconds, 0.001) << file;
    EXPECT_LE(seconds, 1.5) << file << " is not short";
    levels l = measure(s);
    // The mean covers the whole file, so a long quiet tail lowers it as well as a weak sound.
    EXPECT_GT(l.mean, 0.005) << file << " is (nearly) silent";
    // -6 dBFS at most for one copy.
    EXPECT_LE(l.peak, 0.51) << file;
    al_destroy_sample(s);
  }
}

// Mixes the copies by hand, each starting one game frame after the last, and looks for a sum
// beyond the 16-bit range.
TEST_F(AssetFiles, EffectsStartedOnConsecutiveFramesDoNotClip) {
  for (const assets::sound_spec& e : assets::effects) {
    if (e.copies < 2) continue;
    std::string file(e.file);
    ALLEGRO_SAMPLE* s = al_load_sample(file.c_str());
    ASSERT_NE(s, nullptr) << file;
    // The mixing below reads the raw data as one 16-bit value per frame, so any other depth or a
    // second channel must stop the test here.
    ASSERT_EQ(al_get_sample_depth(s), ALLEGRO_AUDIO_DEPTH_INT16) << file;
    ASSERT_EQ(al_get_channel_count(al_get_sample_channels(s)), 1) << file;
    size_t n = al_get_sample_length(s);
    auto* d = static_cast<const int16_t*>(al_get_sample_data(s));
    // Frames a little longer than 1/60 s spread the copies further.
    for (int spacing :
         {assets::frame_samples, assets::frame_samples + 40, assets::frame_samples + 120}) {
      // Long enough for the last copy to end exactly at the end: 1000 samples, 3 copies and a
      // spacing of 700 need 1000 + 2 * 700 = 2400. The sums are int because 16 bits could wrap and
      // hide the clipping.
      std::vector<int> sum(n + static_cast<size_t>(spacing) * (e.copies - 1), 0);
      for (int c = 0; c < e.copies; ++c)
        for (size_t i = 0; i < n; ++i) sum[i + static_cast<size_t>(c) * spacing] += d[i];
      int peak = 0;
      for (int v : sum) peak = std::max(peak, std::abs(v));
      EXPECT_LT(peak, 32767) << file << ": " << e.copies << " copies " << spacing
                             << " samples apart";
    }
    al_destroy_sample(s);
  }
}

TEST_F(AssetFiles, TrackLoopPointsDoNotJump) {
  // The last frame must lead smoothly into the first: the step across the
  // loop point is no larger than the steps the music makes anyway.
  for (const assets::sound_spec& t : assets::tracks) {
    std::string file(t.file);
    ALLEGRO_SAMPLE* s = al_load_sample(file.c_str());
    ASSERT_NE(s, nullptr) << file;
    ASSERT_EQ(al_get_sample_depth(s), ALLEGRO_AUDIO_DEPTH_INT16) << file;
    int channels = al_get_channel_count(al_get_sample_channels(s));
    size_t frames = al_get_sample_length(s);
    auto* d = static_cast<const int16_t*>(al_get_sample_data(s));
    double largest = 0.0;
    // Channels are interleaved, so a value's predecessor in its own channel lies one whole frame
    // back. Starting at frame 1 keeps that index in range.
    for (size_t i = 1; i < frames; ++i)
      for (int c = 0; c < channels; ++c)
        largest =
            std::max(largest, std::fabs(double(d[i * channels + c]) - d[(i - 1) * channels + c]));
    for (int c = 0; c < channels; ++c) {
      double jump = std::fabs(double(d[c]) - d[(frames - 1) * channels + c]);
      // The limit is half the largest step found in any channel: with a largest step of 2000, the
      // jump must stay below 1001. The added 1.0 lets a track with no steps at all pass, as a jump
      // of 0 is then below 1.
      EXPECT_LT(jump, largest * 0.5 + 1.0) << file << " channel " << c;
    }
    al_destroy_sample(s);
  }
}

}  // namespace
