#include "pictures.hpp"

#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>

#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

#include "palette.hpp"

namespace assets {
namespace {

constexpr float pi = 3.14159265f;

ALLEGRO_BITMAP* sheet(context& ctx, const std::string& name) {
  auto it = ctx.made.find(name);
  if (it == ctx.made.end()) throw std::runtime_error(name + " is needed before it is made");
  return it->second;
}

// A stone frame around a transparent window: the frame of scrolling texts.
ALLEGRO_BITMAP* text_frame(int wx0, int wy0, int wx1, int wy1, char mortar, char face, char light,
                           char trim) {
  ALLEGRO_BITMAP* b = new_picture(480, 270);
  brick_wall(0, 0, 479, 269, mortar, face, light);
  // Soft shading towards the window, as if lit from it.
  for (int y = 0; y < 270; ++y)
    for (int x = 0; x < 480; ++x) {
      int d =
          std::min({std::abs(x - wx0), std::abs(x - wx1), std::abs(y - wy0), std::abs(y - wy1)});
      if (d < 10 && bayer(x, y) < 0.5f - d * 0.05f) plot(x, y, mortar);
    }
  frame_box(wx0 - 3, wy0 - 3, wx1 + 3, wy1 + 3, 'k');
  frame_box(wx0 - 2, wy0 - 2, wx1 + 2, wy1 + 2, trim);
  frame_box(wx0 - 1, wy0 - 1, wx1 + 1, wy1 + 1, 'n');
  // Corner studs.
  for (int cx : {wx0 - 2, wx1 + 2})
    for (int cy : {wy0 - 2, wy1 + 2}) {
      disc(cx + 0.5f, cy + 0.5f, 4.0f, 'n');
      disc(cx + 0.5f, cy + 0.5f, 3.0f, trim);
      plot(cx - 1, cy - 1, 'Y');
    }
  // The window itself is cut out.
  al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_ZERO);
  al_draw_filled_rectangle(wx0, wy0, wx1 + 1, wy1 + 1, al_map_rgba(0, 0, 0, 0));
  al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_INVERSE_ALPHA);
  return b;
}

// A dark room of the tower: floor tiles from the tile sheet, darkened.
void tiled_floor(context& ctx, int x0, int y0, int x1, int y1) {
  ALLEGRO_BITMAP* tiles = sheet(ctx, "keldrum.png");
  for (int y = y0; y <= y1; y += 16)
    for (int x = x0; x <= x1; x += 16) al_draw_bitmap_region(tiles, 0, 0, 16, 16, x, y, 0);
}

void darken(int x0, int y0, int x1, int y1, float alpha) {
  al_draw_filled_rectangle(x0, y0, x1 + 1, y1 + 1, al_map_rgba_f(0, 0, 0, alpha));
}

void text_block(context& ctx, const std::string& name, int width, int height) {
  ALLEGRO_FONT* title = ctx.font(24);
  ALLEGRO_FONT* body = ctx.font(16);
  std::string all = ctx.text(name);
  // First line is the heading; the rest is wrapped body text.
  auto nl = all.find('\n');
  std::string heading = all.substr(0, nl);
  std::string rest = nl == std::string::npos ? "" : all.substr(nl + 1);
  shadow_text(title, 'y', 'r', width / 2.0f, 4, ALLEGRO_ALIGN_CENTRE, heading, true);
  int y = 40;
  for (const std::string& line : wrap(body, rest, width - 24)) {
    if (y + 18 > height) throw std::runtime_error(name + " does not fit its picture");
    shadow_text(body, 'w', 'k', 12, y, 0, line);
    y += line.empty() ? 8 : 17;
  }
}

ALLEGRO_BITMAP* logo(context& ctx) {
  ALLEGRO_BITMAP* b = new_picture(480, 270);
  dither_gradient(0, 0, 479, 169, "KbbpprR");
  star_field(0, 0, 479, 110, 160, 7);
  // Moon beside the tower.
  dither_glow(446, 34, 34, "wGgd.", 1.0f);
  disc(446, 34, 14, 'w');
  disc(452, 30, 12, 'G');
  disc(450, 32, 11, 'w');
  // Far mountains and hills.
  for (int x = 0; x < 480; ++x) {
    int h1 = 140 - static_cast<int>(22 * std::sin(x * 0.013f + 1.0f) + 12 * std::sin(x * 0.041f));
    int h2 = 158 - static_cast<int>(10 * std::sin(x * 0.025f + 2.0f) + 6 * std::sin(x * 0.09f));
    for (int y = h1; y < 170; ++y) plot(x, y, y < h1 + 2 ? 'g' : 'd');
    for (int y = h2; y < 170; ++y) plot(x, y, 'K');
  }
  // The tower Keldrum on the right, its floors going down into the earth.
  int tx = 384;
  dither_glow(tx, 110, 70, "..pp.", 1.0f);
  rect(tx - 26, 76, tx + 26, 170, 'K');
  brick_wall(tx - 24, 78, tx + 24, 170, 'k', 'd', 'g', 12, 6);
  for (int i = 0; i < 7; ++i) rect(tx - 26 + i * 8, 68, tx - 22 + i * 8, 76, 'd');
  rect(tx - 28, 74, tx + 28, 78, 'g');
  for (int wy : {92, 116, 140})
    for (int wx : {-12, 8}) {
      rect(tx + wx, wy, tx + wx + 4, wy + 8, 'o');
      rect(tx + wx + 1, wy + 1, tx + wx + 3, wy + 6, 'Y');
    }
  // Ground: dark, so the menu reads in white.
  dither_gradient(0, 170, 479, 269, "Kkkk");
  // Below the tower the floors go on underground, lit from inside.
  for (int f = 0; f < 4; ++f) {
    int y = 178 + f * 22;
    int w = 30 - f * 3;
    rect(tx - w, y, tx + w, y + 14, 'k');
    frame_box(tx - w, y, tx + w, y + 14, f < 2 ? 'd' : 'K');
    for (int wx = -w + 6; wx < w - 4; wx += 10)
      rect(tx + wx, y + 5, tx + wx + 3, y + 9, f == 3 ? 'R' : 'o');
  }
  dither_glow(tx, 268, 40, "rK..", 1.0f);
  // Title.
  ALLEGRO_FONT* big = ctx.font(64);
  shadow_text(big, 'r', 'k', 202, 12, ALLEGRO_ALIGN_CENTRE, "KELDRUM", true);
  shadow_text(big, 'y', 'r', 200, 10, ALLEGRO_ALIGN_CENTRE, "KELDRUM");
  ALLEGRO_FONT* small = ctx.font(16);
  shadow_text(small, 'G', 'k', 200, 84, ALLEGRO_ALIGN_CENTRE,
              "Ten floors down. Eight eyes. One amulet.");
  return b;
}

ALLEGRO_BITMAP* maker_logo(context& ctx) {
  ALLEGRO_BITMAP* b = new_picture(240, 64);
  // An emblem: the tower inside a diamond.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      int d = std::abs(x - 32) + std::abs(y - 32);
      if (d <= 30)
        plot(x, y, d > 27 ? 'y' : d > 25 ? 'n' : (bayer(x, y) < (30 - d) / 30.0f ? 'p' : 'b'));
    }
  rect(26, 20, 38, 46, 'K');
  for (int i = 0; i < 4; ++i) rect(25 + i * 4, 16, 27 + i * 4, 20, 'K');
  rect(30, 26, 33, 31, 'Y');
  rect(30, 38, 33, 46, 'o');
  ALLEGRO_FONT* f = ctx.font(20);
  shadow_text(f, 'w', 'k', 74, 12, 0, "the Keldrum team");
  rect(74, 38, 232, 38, 'n');
  rect(74, 39, 232, 39, 'y');
  ALLEGRO_FONT* s = ctx.font(16);
  shadow_text(s, 'y', 'k', 74, 42, 0, "presents");
  return b;
}

// A one-pixel line in a palette colour (Bresenham), for branches and ridges.
void line(int x0, int y0, int x1, int y1, char c) {
  int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
  for (;;) {
    plot(x0, y0, c);
    if (x0 == x1 && y0 == y1) return;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

// A bare tree: a trunk that forks twice at each level, in silhouette.
void bare_tree(float x, float y, float len, float angle, int depth, char c) {
  float x1 = x + len * std::sin(angle), y1 = y - len * std::cos(angle);
  for (int w = 0; w < std::max(1, depth - 1); ++w)
    line(static_cast<int>(x) + w, static_cast<int>(y), static_cast<int>(x1) + w,
         static_cast<int>(y1), c);
  if (depth == 0) return;
  bare_tree(x1, y1, len * 0.68f, angle - 0.45f - depth * 0.04f, depth - 1, c);
  bare_tree(x1, y1, len * 0.62f, angle + 0.38f + depth * 0.05f, depth - 1, c);
}

// Behind the story and the ending text: the tower Keldrum on a moonlit night,
// cut open to show what the story tells: only its crown stands above the
// ground, its ten floors go down into the earth, the amulet's glow at the
// bottom. Only the frame's window shows (x 32..447, y 24..245), under white
// words, so the scene stays dark and its brightest parts small.
ALLEGRO_BITMAP* text_background() {
  ALLEGRO_BITMAP* b = new_picture(480, 270);
  // Sky: night above, a violet haze over the horizon.
  dither_gradient(0, 0, 479, 134, "KKbbbdp");
  star_field(0, 0, 479, 90, 110, 31);
  // The moon, dim enough for text to pass over it.
  dither_glow(116, 50, 36, "dbb..", 1.0f);
  disc(116, 50, 13, 'g');
  disc(114, 48, 11, 'G');
  disc(119, 45, 3.5f, 'g');
  disc(110, 54, 2.0f, 'g');
  const int tx = 336;      // the tower's axis
  const int ground = 130;  // the ground at the tower's foot
  // The ground's edge: low hills that flatten out around the tower.
  auto surface = [&](int x) {
    int hills = 126 - static_cast<int>(8 * std::sin(x * 0.019f + 3.1f) + 4 * std::sin(x * 0.071f));
    float near = std::max(0.0f, 1.0f - std::abs(x - tx) / 70.0f);
    return static_cast<int>(hills + (ground - hills) * std::min(1.0f, near * 2.0f));
  };
  // Far mountains behind.
  for (int x = 0; x < 480; ++x) {
    int far =
        100 - static_cast<int>(18 * std::sin(x * 0.011f + 0.6f) + 8 * std::sin(x * 0.037f + 2.0f));
    for (int y = far; y < 144; ++y)
      plot(x, y, y == far ? 'g' : (y < far + 5 && bayer(x, y) < 0.4f) ? 'g' : 'd');
  }
  // The earth, cut open: a band of dark soil under the turf, then layers of
  // cold rock, each a little darker further down.
  for (int x = 0; x < 480; ++x) {
    int top = surface(x);
    for (int y = top; y < 270; ++y) {
      int below = y - top;
      int layer = static_cast<int>((below + 2 * std::sin(x * 0.021f + y * 0.013f)) / 16.0f);
      float light = 0.7f - below * 0.003f;
      char c = below < 10  ? (bayer(x, y) < 0.3f ? 'n' : 'k')
               : layer % 2 ? (bayer(x, y) < light * 0.5f ? 'b' : 'K')
                           : (bayer(x, y) < light ? 'b' : 'K');
      if (below == 0)
        c = 'e';
      else if (below == 1)
        c = bayer(x, y) < 0.5f ? 'e' : 'k';
      plot(x, y, c);
    }
  }
  // Stones in the rock.
  unsigned s = 4711u;
  for (int i = 0; i < 38; ++i) {
    s = s * 1103515245u + 12345u;
    int sx = static_cast<int>((s >> 8) % 480);
    s = s * 1103515245u + 12345u;
    int sy = surface(sx) + 14 + static_cast<int>((s >> 8) % 110);
    if (std::abs(sx - tx) < 26) continue;  // the shaft is clear of them
    disc(sx + 0.5f, sy + 0.5f, 1.5f + (i % 3) * 0.5f, 'd');
    plot(sx - 1, sy - 1, 'g');
  }
  // Above ground only the crown: one low storey, a lit door, battlements.
  dither_glow(tx, ground - 14, 44, "pp.", 1.0f);
  rect(tx - 15, ground - 22, tx + 15, ground, 'k');
  brick_wall(tx - 14, ground - 20, tx + 14, ground, 'k', 'K', 'd', 10, 6);
  for (int i = 0; i < 5; ++i) rect(tx - 17 + i * 8, ground - 30, tx - 13 + i * 8, ground - 22, 'K');
  rect(tx - 18, ground - 24, tx + 18, ground - 21, 'd');
  rect(tx - 3, ground - 11, tx + 2, ground, 'o');
  rect(tx - 2, ground - 10, tx + 1, ground, 'y');
  // Below it the ten floors, each a little narrower and lower than the one
  // above, the last one red with the amulet's light.
  const int heights[10] = {14, 13, 12, 11, 10, 10, 9, 9, 8, 8};
  dither_glow(tx, 236, 30, "rpK..", 1.0f);
  int y = ground + 1;
  for (int f = 0; f < 10; ++f) {
    int w = 15 - f, h = heights[f];
    bool last = f == 9;
    rect(tx - w - 1, y, tx + w + 1, y + h - 1, 'k');
    brick_wall(tx - w, y + 1, tx + w, y + h - 2, 'k', last ? 'r' : 'K', last ? 'R' : 'd', 8, 4);
    int wh = std::max(2, h / 3);
    for (int wx = -w + 4; wx + 2 <= w - 3; wx += 8) {
      rect(tx + wx, y + h / 2 - wh / 2, tx + wx + 2, y + h / 2 - wh / 2 + wh - 1, last ? 'R' : 'o');
      if (h > 10) plot(tx + wx + 1, y + h / 2, 'y');
    }
    y += h;
  }
  // The frame's window ends at y 245: the amulet's floor must show above it.
  if (y > 246) throw std::runtime_error("intro_back2.png: the last floor lies behind the frame");
  disc(tx + 0.5f, y - 4.5f, 2.0f, 'm');  // the amulet's gleam on the last floor
  plot(tx, y - 5, 'W');
  // Bare trees on the ground, and tufts of grass along its edge.
  bare_tree(70, surface(70), 26, -0.12f, 4, 'k');
  bare_tree(420, surface(420), 20, 0.15f, 4, 'k');
  bare_tree(176, surface(176), 12, 0.05f, 3, 'K');
  for (int i = 0; i < 40; ++i) {
    int gx = 36 + (i * 97) % 408;
    if (std::abs(gx - tx) < 20) continue;
    int gy = surface(gx);
    plot(gx, gy - 1, 'e');
    plot(gx + 1, gy - 2, 'f');
    plot(gx + 2, gy - 1, 'e');
  }
  return b;
}

ALLEGRO_BITMAP* scroll_text(context& ctx, const std::string& name, int w, int h) {
  ALLEGRO_BITMAP* b = new_picture(w, h);
  text_block(ctx, name, w, h);
  return b;
}

ALLEGRO_BITMAP* credits(context& ctx) {
  ALLEGRO_BITMAP* b = new_picture(240, 360);
  ALLEGRO_FONT* head = ctx.font(24);
  ALLEGRO_FONT* body = ctx.font(16);
  std::string all = ctx.text("credits");
  std::istringstream lines(all);
  std::string line;
  int y = 0;
  while (std::getline(lines, line)) {
    if (line.empty()) {
      y += 10;
    } else if (line[0] == '*') {
      shadow_text(head, 'y', 'r', 120, y, ALLEGRO_ALIGN_CENTRE, line.substr(1), true);
      y += 28;
    } else if (line[0] == '+') {
      shadow_text(body, 'c', 'k', 120, y, ALLEGRO_ALIGN_CENTRE, line.substr(1));
      y += 18;
    } else {
      shadow_text(body, 'w', 'k', 120, y, ALLEGRO_ALIGN_CENTRE, line);
      y += 18;
    }
  }
  if (y > 360) throw std::runtime_error("credits do not fit their picture");
  return b;
}

ALLEGRO_BITMAP* ending_picture(context& ctx) {
  ALLEGRO_BITMAP* b = new_picture(480, 270);
  // Dawn over the tower: the hero has come back up with the amulet.
  dither_gradient(0, 0, 479, 180, "bpProyY");
  dither_glow(240, 180, 140, "YYyo..", 1.0f);
  for (int x = 0; x < 480; ++x) {
    int h = 178 - static_cast<int>(14 * std::sin(x * 0.02f) + 8 * std::sin(x * 0.07f + 1.0f));
    for (int y = h; y < 270; ++y) plot(x, y, y < h + 2 ? 'n' : 'K');
  }
  dither_gradient(0, 200, 479, 269, "Kkk");
  ALLEGRO_BITMAP* hero = sheet(ctx, "player.png");
  ALLEGRO_BITMAP* amulet = sheet(ctx, "amulet.png");
  al_draw_filled_ellipse(240, 232, 30, 8, al_map_rgba_f(0, 0, 0, 0.5f));
  blit_scaled(hero, 0, 64, 16, 16, 208, 168, 4);  // arms raised
  dither_glow(240, 132, 40, "WYy..", 1.0f);
  al_draw_bitmap(amulet, 208, 96, 0);
  ALLEGRO_FONT* big = ctx.font(48);
  shadow_text(big, 'Y', 'r', 240, 20, ALLEGRO_ALIGN_CENTRE, "VICTORY", true);
  ALLEGRO_FONT* f = ctx.font(16);
  shadow_text(f, 'W', 'k', 240, 244, ALLEGRO_ALIGN_CENTRE,
              "The amulet of Keldrum sees the sun again.");
  return b;
}

// Where the high-score screen writes: its title centred on x 240 from y 8
// (24 px), the names from x 64 and the scores right-aligned on x 456 in ten
// rows of 16 px from y 64. Nothing but the plain plaque and rows lies there.
// The picture tells the player nothing to do: it is the same whether the
// score won a place (and a name can be typed) or not.
ALLEGRO_BITMAP* hiscore_back(context& ctx) {
  ALLEGRO_BITMAP* b = new_picture(480, 270);
  brick_wall(0, 0, 479, 269, 'k', 'K', 'd');
  // Torches on the wall either side of the title, drawn first so the
  // plaque and the table lie over any glow.
  for (int tx : {96, 384}) {
    dither_glow(tx, 18, 22, "Yyor..", 1.0f);
    rect(tx - 2, 24, tx + 2, 40, 'N');
    rect(tx - 4, 20, tx + 4, 24, 'n');
    disc(tx, 14, 5, 'o');
    disc(tx, 15, 3, 'y');
    plot(tx, 13, 'Y');
  }
  // A plaque under the title.
  rect(148, 4, 331, 39, 'k');
  frame_box(148, 4, 331, 39, 'y');
  frame_box(149, 5, 330, 38, 'n');
  // A dark table: the ten rows under a header band.
  rect(52, 44, 467, 231, 'k');
  for (int i = 0; i < 10; ++i) rect(56, 64 + 16 * i, 463, 64 + 16 * i + 15, i % 2 ? 'K' : 't');
  rect(56, 46, 463, 62, 'b');
  ALLEGRO_FONT* f = ctx.font(16);
  shadow_text(f, 'c', 'k', 64, 46, 0, "NAME");
  shadow_text(f, 'c', 'k', 456, 46, ALLEGRO_ALIGN_RIGHT, "SCORE");
  frame_box(52, 44, 467, 231, 'y');
  frame_box(53, 45, 466, 230, 'n');
  // Banners hanging below the table's corners.
  for (int bx : {60, 444}) {
    rect(bx, 232, bx + 15, 254, 'r');
    rect(bx + 2, 232, bx + 13, 252, 'R');
    for (int k = 0; k < 4; ++k) plot(bx + 4 + k * 2, 256 - (k % 2), 'r');
    disc(bx + 7.5f, 242, 3, 'y');
  }
  // Held against the promise above: the rows and the plaque's inside must
  // be exactly as laid, so a later decoration cannot cover the writing.
  auto plain = [&](int x0, int y0, int x1, int y1, char c) {
    const rgb want = shared_palette()[c];
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        unsigned char r, g, bl;
        al_unmap_rgb(al_get_pixel(b, x, y), &r, &g, &bl);
        if (r != want.r || g != want.g || bl != want.b)
          throw std::runtime_error("hiscore_back.png: a decoration covers the writing at " +
                                   std::to_string(x) + ", " + std::to_string(y));
      }
  };
  plain(150, 6, 329, 37, 'k');
  for (int i = 0; i < 10; ++i) plain(56, 64 + 16 * i, 463, 64 + 16 * i + 15, i % 2 ? 'K' : 't');
  return b;
}

ALLEGRO_BITMAP* bonus_card(context& ctx, const std::string& title, const std::string& lines,
                           char back, char edge, std::initializer_list<int> icons) {
  ALLEGRO_BITMAP* b = new_picture(160, 176);
  std::string stops{back, back, 'K'};
  dither_gradient(0, 0, 159, 175, std::string{edge, back, back, 'K', 'K'});
  frame_box(0, 0, 159, 175, 'k');
  frame_box(3, 3, 156, 172, edge);
  frame_box(4, 4, 155, 171, 'k');
  ALLEGRO_FONT* big = ctx.font(20);
  ALLEGRO_FONT* f = ctx.font(16);
  shadow_text(big, 'W', 'k', 80, 14, ALLEGRO_ALIGN_CENTRE, title, true);
  ALLEGRO_BITMAP* inv = sheet(ctx, "inventory_items.png");
  int n = static_cast<int>(icons.size()), i = 0;
  for (int item : icons) {
    float x = 80 - n * 26 + i * 52 + 2;
    dither_glow(x + 24, 70, 28, "Yy..", 0.8f);
    blit_scaled(inv, (item - 1) * 24, 0, 24, 24, x, 46, 2);
    ++i;
  }
  int y = 100;
  std::istringstream in(lines);
  std::string line;
  while (std::getline(in, line)) {
    shadow_text(f, line[0] == '+' ? 'Y' : 'C', 'k', 80, y, ALLEGRO_ALIGN_CENTRE, line);
    y += 17;
  }
  return b;
}

ALLEGRO_BITMAP* final_room(context& ctx) {
  ALLEGRO_BITMAP* b = new_picture(480, 270);
  // The last hall: a dark floor, a carpet to the altar, pillars and braziers.
  tiled_floor(ctx, 0, 0, 479, 269);
  darken(0, 0, 479, 269, 0.45f);
  brick_wall(0, 0, 479, 36, 'k', 'K', 'd');
  rect(0, 37, 479, 38, 'k');
  for (int x = 224; x < 256; ++x)
    for (int y = 110; y < 270; ++y)
      plot(x, y, (x == 224 || x == 255) ? 'y' : (bayer(x, y) < 0.2f ? 'r' : 'R'));
  // Altar under the amulet.
  dither_glow(240, 80, 70, "mPpK..", 1.0f);
  rect(200, 100, 279, 116, 'g');
  rect(200, 100, 279, 101, 'G');
  rect(204, 117, 275, 124, 'd');
  for (int px : {72, 136, 328, 392}) {
    rect(px, 40, px + 15, 250, 'g');
    rect(px + 2, 40, px + 4, 250, 'G');
    rect(px + 12, 40, px + 15, 250, 'd');
    rect(px - 2, 246, px + 17, 253, 'T');
    dither_glow(px + 8.0f, 256, 14, "kK..", 1.0f);
  }
  for (int bx : {40, 440}) {
    dither_glow(bx, 150, 36, "Yyor..", 1.0f);
    rect(bx - 6, 156, bx + 6, 160, 'n');
    disc(bx, 150, 6, 'o');
    disc(bx, 151, 4, 'y');
  }
  // A dark strip at the top for the captions.
  dither_gradient(0, 0, 479, 30, "kkK");
  return b;
}

ALLEGRO_BITMAP* coming_eyes(context& ctx) {
  ALLEGRO_BITMAP* b = new_picture(480, 300);
  dither_gradient(0, 0, 479, 299, "krpkk");
  ALLEGRO_BITMAP* eye = sheet(ctx, "evil_eye.png");
  // Eight guardians in a ring, each looking at the centre.
  for (int i = 0; i < 8; ++i) {
    float a = i * pi / 4.0f;
    float cx = 240 + 190 * std::cos(a), cy = 150 + 100 * std::sin(a);
    // Facing column: 0 down, 1 down-left, 2 left, ... 7 down-right.
    float dx = 240 - cx, dy = 150 - cy;
    float ang = std::atan2(dx, dy);  // 0 = down, positive towards right
    int col = static_cast<int>(std::lround(-ang / (pi / 4.0f)));
    col = ((col % 8) + 8) % 8;
    dither_glow(cx, cy, 44, "Rrp..", 1.0f);
    blit_scaled(eye, col * 48, 0, 48, 48, cx - 48, cy - 48, 2);
  }
  ALLEGRO_FONT* f = ctx.font(24);
  shadow_text(f, 'o', 'k', 240, 136, ALLEGRO_ALIGN_CENTRE, "THE EIGHT GUARDIANS", true);
  return b;
}

ALLEGRO_BITMAP* amulet_picture() {
  ALLEGRO_BITMAP* b = new_picture(64, 64);
  // Chain: a loop of gold links over the top.
  for (int i = 0; i <= 20; ++i) {
    float a = pi + i * pi / 20.0f;
    float x = 32 + 22 * std::cos(a), y = 26 + 22 * std::sin(a);
    disc(x, y, 1.6f, i % 2 ? 'y' : 'n');
    if (i % 2) plot(static_cast<int>(x), static_cast<int>(y) - 1, 'Y');
  }
  // Gold setting.
  disc(32, 40, 15, 'n');
  disc(32, 40, 14, 'y');
  disc(31, 39, 12, 'Y');
  disc(32, 40, 12, 'y');
  for (int k = 0; k < 8; ++k) {
    float a = k * pi / 4.0f;
    disc(32 + 13 * std::cos(a), 40 + 13 * std::sin(a), 1.5f, 'Y');
  }
  // The gem: an eye-shaped violet stone with a red heart.
  disc(32, 40, 9, 'p');
  disc(32, 40, 8, 'P');
  disc(33, 41, 5, 'R');
  disc(33, 41, 3, 'r');
  disc(29, 37, 2.5f, 'm');
  plot(28, 36, 'W');
  plot(29, 36, 'W');
  plot(28, 37, 'W');
  return b;
}

ALLEGRO_BITMAP* evil_eye(context&) {
  ALLEGRO_BITMAP* b = new_picture(384, 96);
  // Facings by column: down, down-left, left, up-left, up, up-right, right, down-right.
  const float dirs[8][2] = {{0, 1},  {-0.7f, 0.7f}, {-1, 0}, {-0.7f, -0.7f},
                            {0, -1}, {0.7f, -0.7f}, {1, 0},  {0.7f, 0.7f}};
  auto body = [&](int ox, int oy) {
    // Fleshy rim with spikes, sclera shaded from the top left.
    for (int k = 0; k < 12; ++k) {
      float a = k * pi / 6.0f + 0.26f;
      for (int r = 18; r < 23; ++r)
        disc(ox + 24 + r * std::cos(a), oy + 24 + r * std::sin(a), (23 - r) * 0.6f + 0.6f,
             r < 21 ? 'p' : 'r');
    }
    disc(ox + 24, oy + 24, 19, 'k');
    disc(ox + 24, oy + 24, 18, 'p');
    disc(ox + 24, oy + 24, 16.5f, 'G');
    disc(ox + 23, oy + 23, 15, 'w');
    disc(ox + 21, oy + 21, 9, 'W');
    dither_glow(ox + 24, oy + 24, 16.5f, "......Gg", 1.0f);
    // Veins.
    for (int k = 0; k < 6; ++k) {
      float a = k * 1.05f + 0.4f;
      for (int r = 11; r < 16; ++r)
        plot(ox + 24 + static_cast<int>(r * std::cos(a + r * 0.05f)),
             oy + 24 + static_cast<int>(r * std::sin(a + r * 0.05f)), 'R');
    }
  };
  for (int c = 0; c < 8; ++c) {
    int ox = c * 48;
    body(ox, 0);
    float ix = ox + 24 + dirs[c][0] * 7, iy = 24 + dirs[c][1] * 7;
    disc(ix, iy, 8, 'r');
    disc(ix, iy, 7, 'R');
    disc(ix - 1, iy - 1, 5, 'o');
    disc(ix, iy, 4, 'R');
    disc(ix + dirs[c][0], iy + dirs[c][1], 3, 'k');
    plot(static_cast<int>(ix) - 3, static_cast<int>(iy) - 3, 'W');
    plot(static_cast<int>(ix) - 2, static_cast<int>(iy) - 3, 'W');
  }
  // Death: the lid closes, the eye cracks and bursts into fading shards.
  for (int f = 0; f < 8; ++f) {
    int ox = f * 48, oy = 48;
    if (f < 4) {
      body(ox, oy);
      disc(ox + 24, oy + 24, 7, 'R');
      disc(ox + 24, oy + 24, 3, 'k');
      int lid = (f + 1) * 5;  // lids close from top and bottom
      for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
          float dx = x - 24 + 0.5f, dy = y - 24 + 0.5f;
          if (dx * dx + dy * dy > 17 * 17) continue;
          int top = 6 + lid, bottom = 42 - lid;  // the lids' edges
          if (y < top)
            plot(ox + x, oy + y, y == top - 1 ? 'k' : y == top - 2 ? 'P' : 'p');
          else if (y > bottom)
            plot(ox + x, oy + y, y == bottom + 1 ? 'k' : y == bottom + 2 ? 'P' : 'p');
        }
      if (f >= 2)
        for (int k = 0; k < 14; ++k) plot(ox + 14 + k, oy + 20 + (k * 7) % 9, 'k');
    } else {
      unsigned s = 1234u + f;
      int spread = (f - 3) * 5;
      for (int k = 0; k < 40 - (f - 4) * 8; ++k) {
        s = s * 1103515245u + 12345u;
        float a = (s >> 8) % 628 / 100.0f;
        s = s * 1103515245u + 12345u;
        float r = (s >> 8) % 12 + spread;
        const char* colours = f < 6 ? "RrpwP" : "prdgK";
        disc(ox + 24 + r * std::cos(a), oy + 24 + r * std::sin(a), 2.2f - (f - 4) * 0.35f,
             colours[k % 5]);
      }
      if (f == 4) dither_glow(ox + 24, oy + 24, 14, "WYyo..", 1.0f);
    }
  }
  return b;
}

ALLEGRO_BITMAP* explosion() {
  ALLEGRO_BITMAP* b = new_picture(160, 32);
  for (int f = 0; f < 5; ++f) {
    int ox = f * 32;
    float r = 6 + f * 2.6f;
    unsigned s = 77u + f * 13u;
    // Hot core early, smoke late.
    const char* stops = f == 0   ? "WYyo"
                        : f == 1 ? "YyoR"
                        : f == 2 ? "yoRr"
                        : f == 3 ? "oRrg"
                                 : "rggd";
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        float dx = x - 15.5f, dy = y - 15.5f;
        float a = std::atan2(dy, dx);
        float edge = r * (0.85f + 0.15f * std::sin(a * 7 + f) + 0.1f * std::sin(a * 13 - f * 2));
        float d = std::sqrt(dx * dx + dy * dy);
        if (d > edge) continue;
        s = s * 1103515245u + 12345u;
        float t = d / edge + ((s >> 8) % 100) / 600.0f;
        int i = std::min(3, static_cast<int>(t * 4.0f + bayer(x, y) - 0.5f));
        if (i < 0) i = 0;
        // The last frame breaks up.
        if (f == 4 && bayer(x, y) < 0.45f) continue;
        if (f == 3 && d > edge * 0.7f && bayer(x, y) < 0.25f) continue;
        plot(ox + x, y, stops[i]);
      }
    // Sparks.
    for (int k = 0; k < 8 && f < 4; ++k) {
      float a = k * pi / 4.0f + f;
      float d = r + 2 + f;
      if (d < 15)
        plot(ox + 16 + static_cast<int>(d * std::cos(a)), 16 + static_cast<int>(d * std::sin(a)),
             'Y');
    }
  }
  return b;
}

using maker = std::function<ALLEGRO_BITMAP*(context&)>;

const std::map<std::string, maker>& makers() {
  static const std::map<std::string, maker> table = {
      {"logo.png", logo},
      {"qvr_logo.png", maker_logo},
      {"intro_back.png", [](context&) { return text_frame(32, 24, 447, 245, 'k', 'd', 'g', 'y'); }},
      {"intro_back2.png", [](context&) { return text_background(); }},
      {"story.png", [](context& c) { return scroll_text(c, "story", 416, 312); }},
      {"ending.png", ending_picture},
      {"ending2.png", [](context&) { return text_frame(32, 24, 447, 245, 'k', 'e', 'f', 'y'); }},
      {"ending3.png", [](context& c) { return scroll_text(c, "ending", 416, 288); }},
      {"hiscore_back.png", hiscore_back},
      {"fighters_bonus.png",
       [](context& c) {
         return bonus_card(c, "FIGHTER", "+1 Strength\n+1 Max health\nHealth restored", 'r', 'R',
                           {1, 7});
       }},
      {"mages_bonus.png",
       [](context& c) {
         return bonus_card(c, "MAGE", "+1 Intelligence\n+1 Max mana\nMana restored", 'b', 'B',
                           {10});
       }},
      {"mfighters_bonus.png",
       [](context& c) {
         return bonus_card(c, "BATTLE MAGE",
                           "+1 Strength\n+1 Intelligence\nHealth restored\nMana restored", 'p', 'P',
                           {4, 6});
       }},
      {"amulet.png", [](context&) { return amulet_picture(); }},
      {"final.png", final_room},
      {"credits.png", credits},
      {"coming_eyes.png", coming_eyes},
      {"evil_eye.png", evil_eye},
      {"explosion.png", [](context&) { return explosion(); }},
  };
  return table;
}

}  // namespace

bool is_composed(const std::string& file) { return makers().count(file) != 0; }

ALLEGRO_BITMAP* compose(const std::string& file, context& ctx) {
  ALLEGRO_BITMAP* b = makers().at(file)(ctx);
  return b;
}

}  // namespace assets
