// The asset generator: writes every picture, the font, the music and the
// sound effects of the game into one folder, from the text sources beside
// this file. Runs headless: only memory bitmaps are used.
//
//   keldrum_assets SOURCE_DIR OUT_DIR FONT_FILE
//   keldrum_assets --contact-sheet GAME_DIR OUT_PNG FONT_FILE

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_primitives.h>
#include <allegro5/allegro_ttf.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "asset_list.hpp"
#include "audio_out.hpp"
#include "canvas.hpp"
#include "contact_sheet.hpp"
#include "palette.hpp"
#include "pictures.hpp"
#include "sfx.hpp"
#include "sprite_sheet.hpp"
#include "synth.hpp"

namespace fs = std::filesystem;
using namespace assets;

namespace {

// Cuts at the first dot, so "logo.png" gives "logo"; a name without a dot is returned whole.
std::string stem(std::string_view file) { return std::string(file.substr(0, file.find('.'))); }

// Checks the size before anything is written, so a picture that disagrees with the asset list
// never reaches the folder. The bitmap stays with the caller.
void save(ALLEGRO_BITMAP* b, const std::string& path, int w, int h) {
  if (al_get_bitmap_width(b) != w || al_get_bitmap_height(b) != h)
    throw std::runtime_error(path + ": made at the wrong size");
  if (!al_save_bitmap(path.c_str(), b)) throw std::runtime_error("cannot save " + path);
}

void make_pictures(context& ctx, const std::string& out) {
  // Sheets from text first: the composed pictures reuse them.
  for (const picture_spec& p : pictures) {
    std::string file(p.file);
    if (is_composed(file)) continue;
    sprite_sheet s = sprite_sheet::load(ctx.source_dir + "/sprites/" + stem(p.file) + ".txt");
    if (s.width != p.width || s.height != p.height)
      throw std::runtime_error(file + ": its sheet says " + std::to_string(s.width) + " x " +
                               std::to_string(s.height));
    ALLEGRO_BITMAP* b = s.render();
    save(b, out + "/" + file, p.width, p.height);
    // Kept alive rather than destroyed, because composed pictures look up finished sheets in
    // ctx.made; main frees them all at the end.
    ctx.made[file] = b;
  }
  // Composed pictures, those that others build on first.
  static const char* first[] = {"explosion.png", "evil_eye.png", "amulet.png"};
  auto make = [&](const picture_spec& p) {
    std::string file(p.file);
    // The last loop visits the early pictures again. Without this check they would be composed
    // twice and the first bitmap would be lost from the map.
    if (ctx.made.count(file)) return;
    ALLEGRO_BITMAP* b = compose(file, ctx);
    save(b, out + "/" + file, p.width, p.height);
    ctx.made[file] = b;
  };
  // ending.png draws amulet.png and coming_eyes.png draws evil_eye.png, and their lookup throws if
  // the sheet is not made yet. The outer loop follows the order of first, not that of the asset
  // list.
  for (const char* name : first)
    for (const picture_spec& p : pictures)
      if (p.file == name) make(p);
  for (const picture_spec& p : pictures)
    if (is_composed(std::string(p.file))) make(p);
}

void make_music(const std::string& src, const std::string& out) {
  for (const sound_spec& t : tracks) {
    song s = song::load(src + "/music/" + stem(t.file) + ".txt");
    double seconds = s.total_steps * s.step_seconds();
    // The length is a floating-point product, so a microsecond of difference is accepted.
    if (std::fabs(seconds - t.seconds) > 1e-6)
      throw std::runtime_error(std::string(t.file) + ": the score lasts " +
                               std::to_string(seconds) + " s, the track list says " +
                               std::to_string(t.seconds));
    write_ogg(out + "/" + std::string(t.file), fold_to_mono(render_loop(s, sample_rate), 0.7f),
              sample_rate, 0.5f);
  }
}

void make_effects(const std::string& out) {
  for (const sound_spec& e : effects)
    write_wav(out + "/" + std::string(e.file),
              make_effect(std::string(e.file), e.seconds, e.copies, sample_rate), sample_rate);
}

void start_allegro() {
  // The order matters: al_init comes before the addons, and the font addon before the TTF addon
  // that builds on it. The chain stops at the first failure.
  if (!al_init() || !al_init_image_addon() || !al_init_font_addon() || !al_init_ttf_addon() ||
      !al_init_primitives_addon())
    throw std::runtime_error("Allegro did not start");
  // Applies only to bitmaps created or loaded afterwards, so it must run before any picture is
  // made. No display is opened.
  al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // This mode reads finished pictures, so it needs neither the palette nor the text sources.
    if (argc == 5 && std::string(argv[1]) == "--contact-sheet") {
      start_allegro();
      write_contact_sheet(argv[2], argv[3], argv[4]);
      return 0;
    }
    if (argc != 4) {
      std::fprintf(stderr, "usage: %s SOURCE_DIR OUT_DIR FONT_FILE\n", argv[0]);
      // Exit code 2 means wrong arguments; 1 means that a step threw.
      return 2;
    }
    start_allegro();
    std::string src = argv[1], out = argv[2];
    fs::create_directories(out);
    // Must come before make_pictures, whose drawing looks its colours up here.
    shared_palette().load(src + "/palette.txt");
    {
      context ctx;
      ctx.source_dir = src;
      ctx.font_path = argv[3];
      make_pictures(ctx, out);
      // The context's destructor frees its fonts but not these bitmaps, so they are destroyed
      // before the block ends.
      for (auto& [name, b] : ctx.made) al_destroy_bitmap(b);
    }
    // Without overwriting, a second run into the same folder would throw here.
    fs::copy_file(argv[3], out + "/" + std::string(font_file),
                  fs::copy_options::overwrite_existing);
    make_effects(out);
    make_music(src, out);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "keldrum_assets: %s\n", e.what());
    return 1;
  }
}
