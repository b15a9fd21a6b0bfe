/*
 * Draws shapes, dithered gradients, patterns and text into whatever bitmap is Allegro's current
 * target; none of the drawing helpers takes a destination. new_picture makes a bitmap and sets it
 * as that target, so it comes before the drawing calls for a picture. Colours are palette
 * characters looked up in shared_palette, which must be loaded first, since an undefined character
 * comes out as opaque black. The context opens fonts on demand for the text helpers and frees them
 * when it goes.
 */
#include "canvas.hpp"

#include <allegro5/allegro_primitives.h>
#include <allegro5/allegro_ttf.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "palette.hpp"

namespace assets {

// One font is opened per size and shared by later calls, so callers must not destroy it or keep it
// longer than the context.
ALLEGRO_FONT* context::font(int size) {
  auto it = fonts_.find(size);
  if (it != fonts_.end()) return it->second;
  // Monochrome glyphs: crisp pixels that match the sprites.
  ALLEGRO_FONT* f = al_load_ttf_font(font_path.c_str(), size, ALLEGRO_TTF_MONOCHROME);
  if (!f) throw std::runtime_error("cannot load font " + font_path);
  fonts_[size] = f;
  return f;
}

std::string context::text(const std::string& name) const {
  std::string path = source_dir + "/texts/" + name + ".txt";
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// Only the fonts are owned here; the bitmaps in made are left to whoever filled the map.
context::~context() {
  for (auto& [size, f] : fonts_) al_destroy_font(f);
}

ALLEGRO_BITMAP* new_picture(int w, int h) {
  ALLEGRO_BITMAP* b = al_create_bitmap(w, h);
  if (!b) throw std::runtime_error("cannot create bitmap");
  al_set_target_bitmap(b);
  // A new bitmap has undefined contents, so it is cleared before use.
  al_clear_to_color(al_map_rgba(0, 0, 0, 0));
  return b;
}

// The half step keeps thresholds strictly inside 0..1, from 0.03125 to 0.96875, so a fraction of 0
// never passes. The & 3 repeats the matrix every four pixels.
float bayer(int x, int y) {
  static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return (m[y & 3][x & 3] + 0.5f) / 16.0f;
}

void plot(int x, int y, char c) { al_put_pixel(x, y, shared_palette().colour(c)); }

void rect(int x0, int y0, int x1, int y1, char c) {
  // Allegro leaves out the far edge, hence the + 1: x0 = x1 = 5 fills from 5 to 6, one column.
  al_draw_filled_rectangle(x0, y0, x1 + 1, y1 + 1, shared_palette().colour(c));
}

void frame_box(int x0, int y0, int x1, int y1, char c) {
  rect(x0, y0, x1, y0, c);
  rect(x0, y1, x1, y1, c);
  rect(x0, y0, x0, y1, c);
  rect(x1, y0, x1, y1, c);
}

// Tests pixel centres, so a whole-number centre lies on a pixel corner: centre 10, 10 with radius
// 1 fills the four pixels 9..10 by 9..10.
void disc(float cx, float cy, float r, char c) {
  for (int y = static_cast<int>(cy - r - 1); y <= cy + r + 1; ++y)
    for (int x = static_cast<int>(cx - r - 1); x <= cx + r + 1; ++x)
      if ((x + 0.5f - cx) * (x + 0.5f - cx) + (y + 0.5f - cy) * (y + 0.5f - cy) <= r * r)
        plot(x, y, c);
}

void dither_gradient(int x0, int y0, int x1, int y1, const std::string& stops, bool horizontal) {
  int n = static_cast<int>(stops.size());
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float t = horizontal ? (x1 == x0 ? 0.0f : float(x - x0) / (x1 - x0))
                           : (y1 == y0 ? 0.0f : float(y - y0) / (y1 - y0));
      // With three stops, t = 0.75 gives pos 1.5: half of the pixels take stops[1] and half
      // stops[2]. At t = 1 the index is the last stop and f is 0. stops needs at least one
      // character.
      float pos = t * (n - 1);
      int i = std::min(n - 1, static_cast<int>(pos));
      float f = pos - i;
      char c = (i + 1 < n && f > bayer(x, y)) ? stops[i + 1] : stops[i];
      if (c != '.') plot(x, y, c);
    }
}

void dither_glow(float cx, float cy, float radius, const std::string& stops, float strength) {
  int n = static_cast<int>(stops.size());
  for (int y = static_cast<int>(cy - radius); y <= cy + radius; ++y)
    for (int x = static_cast<int>(cx - radius); x <= cx + radius; ++x) {
      float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / radius;
      if (d >= 1.0f) continue;
      // Strength scales the distance at which the stops run out: 0.8 ends the glow at 0.8 of the
      // radius. The last stop dithers into nothing, because i may step up to n.
      float pos = d * n / strength;
      int i = static_cast<int>(pos);
      float f = pos - i;
      if (f > bayer(x, y)) ++i;
      if (i < n && stops[i] != '.') plot(x, y, stops[i]);
    }
}

void brick_wall(int x0, int y0, int x1, int y1, char mortar, char face, char light, int bw,
                int bh) {
  rect(x0, y0, x1, y1, mortar);
  for (int row = 0; y0 + row * bh <= y1; ++row) {
    // Odd rows shift left by half a brick, and bx starts that far outside the wall so its left
    // edge is still covered.
    int off = (row % 2) * (bw / 2);
    for (int bx = x0 - off; bx <= x1; bx += bw) {
      // Each brick leaves its first column and row as mortar, and is clipped to the wall.
      int ax = std::max(x0, bx + 1), ay = y0 + row * bh + 1;
      int ex = std::min(x1, bx + bw - 1), ey = std::min(y1, y0 + row * bh + bh - 1);
      if (ax > ex || ay > ey) continue;
      rect(ax, ay, ex, ey, face);
      rect(ax, ay, ex, ay, light);
    }
  }
}

void shadow_text(ALLEGRO_FONT* f, char colour, char shadow, float x, float y, int flags,
                 const std::string& s, bool outline) {
  const palette& p = shared_palette();
  if (outline)
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        al_draw_text(f, p.colour(shadow), x + dx, y + dy, flags, s.c_str());
  al_draw_text(f, p.colour(shadow), x + 1, y + 1, flags, s.c_str());
  al_draw_text(f, p.colour(colour), x, y, flags, s.c_str());
}

std::vector<std::string> wrap(ALLEGRO_FONT* f, const std::string& text, int width) {
  std::vector<std::string> lines;
  std::istringstream paragraphs(text);
  std::string para;
  while (std::getline(paragraphs, para)) {
    if (para.empty()) {
      lines.push_back("");
      continue;
    }
    std::istringstream words(para);
    std::string word, line;
    while (words >> word) {
      std::string trial = line.empty() ? word : line + " " + word;
      // A word wider than the width on its own still gets a line, unbroken; the empty test also
      // avoids pushing a blank line before it.
      if (al_get_text_width(f, trial.c_str()) > width && !line.empty()) {
        lines.push_back(line);
        line = word;
      } else {
        line = trial;
      }
    }
    lines.push_back(line);
  }
  return lines;
}

void blit_scaled(ALLEGRO_BITMAP* src, int sx, int sy, int sw, int sh, float dx, float dy,
                 int scale) {
  al_draw_scaled_bitmap(src, sx, sy, sw, sh, dx, dy, sw * scale, sh * scale, 0);
}

void star_field(int x0, int y0, int x1, int y1, int count, unsigned seed) {
  unsigned s = seed;
  auto next = [&]() {
    s = s * 1103515245u + 12345u;
    // The low bits of such a generator repeat quickly, so they are dropped. The same seed gives
    // the same sky.
    return (s >> 8) & 0xffff;
  };
  for (int i = 0; i < count; ++i) {
    int x = x0 + static_cast<int>(next() % (x1 - x0 + 1));
    int y = y0 + static_cast<int>(next() % (y1 - y0 + 1));
    unsigned kind = next() % 10;
    // Kinds 0 to 5 are 'G', 6 to 8 'w' and 9 'W', the last with four arms that may reach one pixel
    // outside the rectangle.
    plot(x, y, kind < 6 ? 'G' : kind < 9 ? 'w' : 'W');
    if (kind == 9) {
      plot(x - 1, y, 'g');
      plot(x + 1, y, 'g');
      plot(x, y - 1, 'g');
      plot(x, y + 1, 'g');
    }
  }
}

}  // namespace assets
