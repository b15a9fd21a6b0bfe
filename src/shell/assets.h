#pragma once
// Every asset of the game: loaded once at set-up, released once at shutdown.
#include <allegro5/allegro.h>
#include <allegro5/allegro_audio.h>
#include <allegro5/allegro_font.h>

class sound_engine;

extern ALLEGRO_DISPLAY* display;     // the 480 x 270 window, parent of every message box
extern ALLEGRO_EVENT_QUEUE* events;  // the window's events only

extern ALLEGRO_BITMAP* keldrum1;         // "keldrum.png": the tile sheet
extern ALLEGRO_BITMAP* adventurer;       // "player.png"
extern ALLEGRO_BITMAP* sword;            // "sword.png"
extern ALLEGRO_BITMAP* items;            // "items.png": brick, bomb, key, traps
extern ALLEGRO_BITMAP* live_and_mana;    // "live_and_mana.png"
extern ALLEGRO_BITMAP* explosion;        // "explosion.png"
extern ALLEGRO_BITMAP* boomerang;        // "boomerang.png"
extern ALLEGRO_BITMAP* brick_destroyed;  // "brick_destroyed.png"
extern ALLEGRO_BITMAP* title_image;      // "logo.png"
extern ALLEGRO_BITMAP* slime_monster;    // "slime.png"
extern ALLEGRO_BITMAP* magic1;           // "magic1.png": Spiral
extern ALLEGRO_BITMAP* sack;             // "sack.png"
extern ALLEGRO_BITMAP* fireball;         // "fireball.png"
extern ALLEGRO_BITMAP* teleporter;       // "teleporter.png"
extern ALLEGRO_BITMAP* bat;              // "bat.png"
extern ALLEGRO_BITMAP* hurricane;        // "hurricane.png": Tornado
extern ALLEGRO_BITMAP* mage;             // "mage.png"
extern ALLEGRO_BITMAP* mage2;            // "mage2.png"
extern ALLEGRO_BITMAP* magehead;         // "magehead.png"
extern ALLEGRO_BITMAP* slime2;           // "slime2.png"
extern ALLEGRO_BITMAP* slime3;           // "slime3.png"
extern ALLEGRO_BITMAP* bat2;             // "bat2.png"
extern ALLEGRO_BITMAP* ghost;            // "ghost.png"
extern ALLEGRO_BITMAP* triangles;        // "triangles.png": Pyramid Storm
extern ALLEGRO_BITMAP* evil_eye;         // "evil_eye.png"
extern ALLEGRO_BITMAP* fire;             // "fire.png"
extern ALLEGRO_BITMAP* created_by;       // "qvr_logo.png"
extern ALLEGRO_BITMAP* inventory_items;  // "inventory_items.png"
extern ALLEGRO_BITMAP* intro_back1;      // "intro_back.png"
extern ALLEGRO_BITMAP* intro_back2;      // "intro_back2.png"
extern ALLEGRO_BITMAP* story;            // "story.png"
extern ALLEGRO_BITMAP* damaged;          // "damaged.png"
extern ALLEGRO_BITMAP* ending;           // "ending.png"
extern ALLEGRO_BITMAP* ending2;          // "ending2.png"
extern ALLEGRO_BITMAP* ending3;          // "ending3.png"
extern ALLEGRO_BITMAP* hiscore_back;     // "hiscore_back.png"
extern ALLEGRO_BITMAP* fighters_bonus;   // "fighters_bonus.png"
extern ALLEGRO_BITMAP* mfighters_bonus;  // "mfighters_bonus.png"
extern ALLEGRO_BITMAP* mages_bonus;      // "mages_bonus.png"
extern ALLEGRO_BITMAP* amulet;           // "amulet.png"
extern ALLEGRO_BITMAP* final;            // "final.png"
extern ALLEGRO_BITMAP* credits;          // "credits.png"
extern ALLEGRO_BITMAP* coming_eyes;      // "coming_eyes.png"

extern ALLEGRO_FONT* font;   // "arial.ttf" at 24: titles and menus
extern ALLEGRO_FONT* font2;  // "arial.ttf" at 16: every other text

extern ALLEGRO_SAMPLE* keldrum_music;   // story, final floor, ending
extern ALLEGRO_SAMPLE* keldrum_theme2;  // splash and title
extern ALLEGRO_SAMPLE* keldrum_theme3;  // floor 10
extern ALLEGRO_SAMPLE* keldrum_theme4;  // floors 1 to 9

extern sound_engine* engine;  // sound effects, through play_sound only

// The 43 pictures in their load order.
struct bitmap_asset {
  ALLEGRO_BITMAP** global;
  const char* file;
};
constexpr int bitmap_asset_count = 43;
extern const bitmap_asset bitmap_assets[bitmap_asset_count];

// Loads the 43 pictures, the two fonts and the four tracks in order; stops at
// the first that fails and returns false. Used by the set-up, and by the test
// harness without a window (the pictures then are memory bitmaps). The game
// scene's sheets are packed into one atlas unless `pack_sheets` is false.
bool load_assets(bool pack_sheets = true);
// Releases every picture, font and track that was made (nulls are skipped).
void release_assets();
