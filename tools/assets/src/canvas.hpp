// Drawing helpers for the pictures composed by code: palette colours,
// ordered dithering, patterns and text in the game's font.
#pragma once

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace assets {

// What the composed pictures may use: fonts, texts and the sheets already made.
struct context {
  std::string source_dir;                       // tools/assets
  std::string font_path;                        // Liberation Sans Regular
  std::map<std::string, ALLEGRO_BITMAP*> made;  // by file name
  ALLEGRO_FONT* font(int size);
  std::string text(const std::string& name) const;  // texts/NAME.txt
  ~context();

 private:
  std::map<int, ALLEGRO_FONT*> fonts_;
};

// A memory bitmap of the size, cleared to transparent, as the target.
ALLEGRO_BITMAP* new_picture(int w, int h);

// 4x4 Bayer threshold in 0..1.
float bayer(int x, int y);

// Fills a rectangle with a dithered gradient through the palette characters
// of stops (top to bottom, or left to right when horizontal).
void dither_gradient(int x0, int y0, int x1, int y1, const std::string& stops,
                     bool horizontal = false);
// Dithered radial glow: centre colour fading through stops to nothing.
void dither_glow(float cx, float cy, float radius, const std::string& stops, float strength = 1.0f);
// One palette pixel.
void plot(int x, int y, char c);
void rect(int x0, int y0, int x1, int y1, char c);       // filled, inclusive
void frame_box(int x0, int y0, int x1, int y1, char c);  // 1-pixel outline, inclusive
void disc(float cx, float cy, float r, char c);
// A wall of bricks in the rectangle: mortar, brick faces, a lit top edge.
void brick_wall(int x0, int y0, int x1, int y1, char mortar, char face, char light, int bw = 16,
                int bh = 8);
// Text with a one-pixel shadow (and optional outline) in palette colours.
void shadow_text(ALLEGRO_FONT* f, char colour, char shadow, float x, float y, int flags,
                 const std::string& s, bool outline = false);
// Words wrapped into lines that fit the width.
std::vector<std::string> wrap(ALLEGRO_FONT* f, const std::string& text, int width);
// A scaled copy of a region of a sheet (nearest neighbour, no blending).
void blit_scaled(ALLEGRO_BITMAP* src, int sx, int sy, int sw, int sh, float dx, float dy,
                 int scale);
void star_field(int x0, int y0, int x1, int y1, int count, unsigned seed);

}  // namespace assets
