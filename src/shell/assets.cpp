/*
 * Holds the game's shared asset pointers, and fills and empties most of them through tables that
 * pair a pointer's address with a file name. Loading takes the pictures, then the fonts, then the
 * samples, and gives up at the first null result; release walks the same tables. The pointers
 * start null and return to null on release, so a load that stopped halfway can be released too.
 * Code that draws or plays these assets must run between the two.
 */
#include "shell/assets.h"

#include <allegro5/allegro_ttf.h>

#include <cstdio>
#include <initializer_list>

#include "shell/sprite_atlas.h"

// Neither load_assets nor release_assets sets or frees display, events or engine; they are only
// defined here.
ALLEGRO_DISPLAY* display;
ALLEGRO_EVENT_QUEUE* events;

ALLEGRO_BITMAP *keldrum1, *adventurer, *sword, *items, *live_and_mana, *explosion, *boomerang,
    *brick_destroyed, *title_image, *slime_monster, *magic1, *sack, *fireball, *teleporter, *bat,
    *hurricane, *mage, *mage2, *magehead, *slime2, *slime3, *bat2, *ghost, *triangles, *evil_eye,
    *fire, *created_by, *inventory_items, *intro_back1, *intro_back2, *story, *damaged, *ending,
    *ending2, *ending3, *hiscore_back, *fighters_bonus, *mfighters_bonus, *mages_bonus, *amulet,
    *final, *credits, *coming_eyes;

ALLEGRO_FONT* font;
ALLEGRO_FONT* font2;

ALLEGRO_SAMPLE* keldrum_music;
ALLEGRO_SAMPLE* keldrum_theme2;
ALLEGRO_SAMPLE* keldrum_theme3;
ALLEGRO_SAMPLE* keldrum_theme4;

sound_engine* engine;

// The list must fill all 43 entries: a shorter one still compiles, but its tail would hold a null
// global, which load_assets writes through.
const bitmap_asset bitmap_assets[bitmap_asset_count] = {
    {&keldrum1, "keldrum.png"},
    {&adventurer, "player.png"},
    {&sword, "sword.png"},
    {&items, "items.png"},
    {&live_and_mana, "live_and_mana.png"},
    {&explosion, "explosion.png"},
    {&boomerang, "boomerang.png"},
    {&brick_destroyed, "brick_destroyed.png"},
    {&title_image, "logo.png"},
    {&slime_monster, "slime.png"},
    {&magic1, "magic1.png"},
    {&sack, "sack.png"},
    {&fireball, "fireball.png"},
    {&teleporter, "teleporter.png"},
    {&bat, "bat.png"},
    {&hurricane, "hurricane.png"},
    {&mage, "mage.png"},
    {&mage2, "mage2.png"},
    {&magehead, "magehead.png"},
    {&slime2, "slime2.png"},
    {&slime3, "slime3.png"},
    {&bat2, "bat2.png"},
    {&ghost, "ghost.png"},
    {&triangles, "triangles.png"},
    {&evil_eye, "evil_eye.png"},
    {&fire, "fire.png"},
    {&created_by, "qvr_logo.png"},
    {&inventory_items, "inventory_items.png"},
    {&intro_back1, "intro_back.png"},
    {&intro_back2, "intro_back2.png"},
    {&story, "story.png"},
    {&damaged, "damaged.png"},
    {&ending, "ending.png"},
    {&ending2, "ending2.png"},
    {&ending3, "ending3.png"},
    {&hiscore_back, "hiscore_back.png"},
    {&fighters_bonus, "fighters_bonus.png"},
    {&mfighters_bonus, "mfighters_bonus.png"},
    {&mages_bonus, "mages_bonus.png"},
    {&amulet, "amulet.png"},
    {&final, "final.png"},
    {&credits, "credits.png"},
    {&coming_eyes, "coming_eyes.png"},
};

namespace {
struct sample_asset {
  ALLEGRO_SAMPLE** global;
  const char* file;
};
constexpr sample_asset sample_assets[] = {
    {&keldrum_music, "keldrum.ogg"},
    {&keldrum_theme2, "keldrum_theme2.ogg"},
    {&keldrum_theme3, "keldrum_theme3.ogg"},
    {&keldrum_theme4, "keldrum_theme4.ogg"},
};
}  // namespace

// A second call without release_assets in between would overwrite live pointers and leak what they
// held. After a failure, whatever was already loaded stays loaded until release_assets.
bool load_assets(bool pack_sheets) {
  // A missing or unreadable file is named on standard error, the way the
  // script loader names the file it cannot open.
  const auto missing = [](const char* file) {
    std::fprintf(stderr, "-- cannot load %s\n", file);
    return false;
  };
  // The result is stored before it is tested, so a picture that fails leaves null in its global
  // and release skips it.
  for (const auto& a : bitmap_assets)
    if (!(*a.global = al_load_bitmap(a.file))) return missing(a.file);
  if (pack_sheets) pack_sprite_atlas();  // without it the sheets only draw slower
  // Fonts have no table: another one needs a line here and an entry in the list in release_assets.
  if (!(font = al_load_ttf_font("arial.ttf", 24, 0))) return missing("arial.ttf");
  if (!(font2 = al_load_ttf_font("arial.ttf", 16, 0))) return missing("arial.ttf");
  for (const auto& s : sample_assets)
    if (!(*s.global = al_load_sample(s.file))) return missing(s.file);
  return true;
}

void release_assets() {
  for (const auto& a : bitmap_assets)
    if (*a.global) {
      al_destroy_bitmap(*a.global);
      *a.global = nullptr;
    }
  release_sprite_atlas();  // after its sub-bitmaps, the sheets
  for (ALLEGRO_FONT** f : {&font, &font2})
    if (*f) {
      al_destroy_font(*f);
      *f = nullptr;
    }
  for (const auto& s : sample_assets)
    if (*s.global) {
      al_destroy_sample(*s.global);
      *s.global = nullptr;
    }
}
