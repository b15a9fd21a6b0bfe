/*
 * Loads the finished pictures of a game folder and arranges them on one page: small sheets
 * enlarged on a checkerboard, then three mock floor views, then the large pictures at 1x.
 * write_contact_sheet works out the positions of all groups first, because the page can only be
 * created once its height is known. mock_floor composes each view from the same folder, using
 * draw_mock_map for the floor and walls. It changes Allegro's target bitmap, so the page must be
 * made the target again before the views are drawn. A picture that cannot be loaded stops the run
 * with an exception.
 */
#include "contact_sheet.hpp"

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>
#include <allegro5/allegro_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "asset_list.hpp"

namespace assets {
namespace {

// A small floor laid out like the game's, to judge the sprites at 1x on the
// ground and against the walls. '#' is wall, '.' ground.
const char* const mock_map[] = {
    "##############################", "##############################",
    "###........######.........####", "###........######.........####",
    "###...................#.......", "###........######.....#.......",
    "######.#############..#..#####", "######.#############.....#####",
    "######...................#####", "######.######.###########.####",
    "##.........##.......####...###", "##.........##.......####...###",
    "##.................#########.#", "##.........#####.............#",
    "##############################", "##############################",
    "##############################", "##############################",
};

// Anything outside the 30 x 18 map counts as wall, so draw_mock_map can ask about neighbours at
// the edges without checks of its own.
bool ground(int x, int y) {
  if (y < 0 || x < 0 || y >= 18 || x >= 30) return false;
  return mock_map[y][x] == '.';
}

// The map's wall rule: pieces chosen by the walkable neighbours.
void draw_mock_map(ALLEGRO_BITMAP* tiles) {
  // c is the column of a 16-pixel piece in the top row of the tile sheet; x and y are map cells.
  // Cells beyond the view are clipped by Allegro.
  auto cell = [&](int c, int x, int y) {
    al_draw_bitmap_region(tiles, c * 16, 0, 16, 16, x * 16, y * 16, 0);
  };
  for (int y = 0; y < 18; ++y)
    for (int x = 0; x < 30; ++x) {
      if (ground(x, y)) {
        cell(0, x, y);
        continue;
      }
      // Each wall looks at its eight neighbours and may also draw into the wall cell above or
      // below it. Those extra writes are guarded by !ground, so a floor cell keeps piece 0. Later
      // pieces cover earlier ones, which makes the order of the tests part of the result.
      if (ground(x - 1, y)) cell(1, x, y);
      if (ground(x + 1, y)) cell(1, x, y);
      if (ground(x - 1, y - 1)) {
        cell(1, x, y);
        if (!ground(x, y + 1)) cell(2, x, y + 1);
      }
      if (ground(x + 1, y - 1)) {
        cell(1, x, y);
        if (!ground(x, y + 1)) cell(2, x, y + 1);
      }
      if (ground(x + 1, y + 1)) {
        cell(1, x, y);
        if (!ground(x, y - 1)) cell(1, x, y - 1);
      }
      if (ground(x - 1, y + 1)) {
        cell(1, x, y);
        if (!ground(x, y - 1)) cell(1, x, y - 1);
      }
      if (ground(x, y - 1)) {
        cell(1, x, y);
        if (!ground(x, y + 1)) cell(2, x, y + 1);
      }
      // This test comes last so that piece 2 lies over any piece 1 placed by the diagonal tests.
      // In column 5 of row 1, counted from 0, the floor below gives piece 2 there and piece 1 in
      // row 0.
      if (ground(x, y + 1)) {
        cell(2, x, y);
        // A wall one cell thick has floor on both sides and gets piece 3 on top, as at column 24
        // of row 12.
        if (ground(x, y - 1))
          cell(3, x, y);
        else
          cell(1, x, y - 1);
      }
    }
}

ALLEGRO_BITMAP* load(const std::string& dir, const char* file) {
  std::string path = dir + "/" + file;
  ALLEGRO_BITMAP* b = al_load_bitmap(path.c_str());
  if (!b) throw std::runtime_error("cannot load " + path);
  return b;
}

// Half-transparent black, so it must be drawn after the floor and before the sprite standing on
// it.
void shadow(float x, float y, float rx = 8, float ry = 4) {
  al_draw_filled_ellipse(x, y, rx, ry, al_map_rgba_f(0, 0, 0, 0.5f));
}

// A game view at 1x: the floor, its props, the hero and one of each monster.
ALLEGRO_BITMAP* mock_floor(const std::string& dir, float tint_r, float tint_g, float tint_b,
                           float tint_a, const char* slime, const char* bat, const char* mage) {
  // At 16 pixels a row, 270 pixels show 16 whole rows and 14 pixels of the next; the map's last
  // row falls outside.
  ALLEGRO_BITMAP* view = al_create_bitmap(480, 270);
  ALLEGRO_BITMAP* tiles = load(dir, "keldrum.png");
  ALLEGRO_BITMAP* items = load(dir, "items.png");
  ALLEGRO_BITMAP* hero = load(dir, "player.png");
  ALLEGRO_BITMAP* sword = load(dir, "sword.png");
  ALLEGRO_BITMAP* sl = load(dir, slime);
  ALLEGRO_BITMAP* bt = load(dir, bat);
  ALLEGRO_BITMAP* mg = load(dir, mage);
  ALLEGRO_BITMAP* fb = load(dir, "fireball.png");
  ALLEGRO_BITMAP* tp = load(dir, "teleporter.png");
  ALLEGRO_BITMAP* sack = load(dir, "sack.png");
  ALLEGRO_BITMAP* hearts = load(dir, "live_and_mana.png");
  ALLEGRO_BITMAP* ex = load(dir, "explosion.png");
  ALLEGRO_BITMAP* br = load(dir, "boomerang.png");
  al_set_target_bitmap(view);
  al_clear_to_color(al_map_rgb(0, 0, 0));
  draw_mock_map(tiles);
  // The tint goes over the floor alone, since everything drawn after it keeps its own colours. The
  // values are premultiplied: 0.1 blue at alpha 0.25 keeps three quarters of the floor and adds
  // 0.1 blue.
  if (tint_a > 0)
    al_draw_filled_rectangle(0, 0, 480, 270, al_map_rgba_f(tint_r, tint_g, tint_b, tint_a));
  al_draw_bitmap_region(tp, 0, 0, 16, 16, 64, 48, 0);
  al_draw_bitmap_region(tp, 16, 0, 16, 16, 96, 48, 0);
  // Black at 0.75 leaves the second teleporter picture a quarter of its brightness.
  al_draw_filled_rectangle(96, 48, 112, 64, al_map_rgba_f(0, 0, 0, 0.75f));
  for (int i = 0; i < 5; ++i) al_draw_bitmap_region(items, i * 16, 0, 16, 16, 64 + i * 24, 176, 0);
  al_draw_bitmap_region(items, 0, 0, 16, 16, 80, 192, 0);
  al_draw_bitmap_region(items, 16, 0, 16, 16, 112, 192, 0);
  al_draw_bitmap_region(ex, 64, 0, 32, 32, 152, 184, 0);
  // The hero in the four facings, walking and swinging.
  for (int f = 0; f < 4; ++f) {
    shadow(296 + f * 24 + 8, 48 + 16);
    al_draw_bitmap_region(hero, 0, f * 16, 16, 16, 296 + f * 24, 48, 0);
  }
  // Here the sword is drawn before the hero, who covers where they overlap; in the next pair it
  // comes after him and lies on top.
  al_draw_bitmap_region(sword, 48, 0, 24, 24, 296 + 14, 128 - 4, 0);
  al_draw_bitmap_region(hero, 48, 96, 16, 16, 296, 128, 0);
  al_draw_bitmap_region(hero, 32, 64, 16, 16, 352, 128, 0);
  al_draw_bitmap_region(sword, 32, 72, 24, 24, 352 - 4, 128 + 14, 0);
  // The tint multiplies each channel, so only the red of the sword remains.
  al_draw_tinted_bitmap_region(sword, al_map_rgba_f(1, 0, 0, 1), 24, 48, 24, 24, 400 - 4, 160 - 22,
                               0);
  al_draw_bitmap_region(hero, 16, 80, 16, 16, 400, 160, 0);
  // Monsters.
  shadow(56 + 8, 160 + 12);
  al_draw_bitmap_region(sl, 0, 0, 16, 16, 56, 160, 0);
  shadow(200 + 8, 64 + 12);
  al_draw_bitmap_region(bt, 0, 0, 16, 16, 200, 64, 0);
  shadow(232 + 8, 48 + 12);
  al_draw_bitmap_region(mg, 48, 0, 16, 16, 232, 48, 0);
  al_draw_bitmap_region(fb, 0, 0, 16, 16, 256, 64, 0);
  al_draw_bitmap_region(sack, 16, 0, 16, 16, 136, 48, 0);
  al_draw_bitmap_region(hearts, 48, 0, 8, 8, 168 + 4, 48 + 4, 0);
  al_draw_bitmap_region(hearts, 16, 0, 8, 8, 184 + 4, 48 + 4, 0);
  al_draw_bitmap_region(br, 12, 0, 12, 12, 440, 70, 0);
  // The view is handed to the caller to destroy; the loaded sheets are finished with here.
  for (ALLEGRO_BITMAP* b : {tiles, items, hero, sword, sl, bt, mg, fb, tp, sack, hearts, ex, br})
    al_destroy_bitmap(b);
  return view;
}

}  // namespace

void write_contact_sheet(const std::string& game_dir, const std::string& out_png,
                         const std::string& font_path) {
  constexpr int scale = 4, pad = 12, label = 20, page_w = 2048;
  ALLEGRO_FONT* font = al_load_ttf_font(font_path.c_str(), 16, 0);
  if (!font) throw std::runtime_error("cannot load " + font_path);
  // x and y are the top left corner of the label; the picture itself starts label pixels lower.
  struct placed {
    std::string name;
    ALLEGRO_BITMAP* bmp;
    int x, y;
  };
  std::vector<placed> items;
  std::vector<placed> large;  // the full-screen pictures, shown at 1x
  auto load = [&](const picture_spec& p) {
    std::string path = game_dir + "/" + std::string(p.file);
    ALLEGRO_BITMAP* b = al_load_bitmap(path.c_str());
    if (!b) throw std::runtime_error("cannot load " + path);
    return b;
  };
  int x = pad, y = pad, row_h = 0;
  for (const picture_spec& p : pictures) {
    // Large means at least 160 x 64, apart from the sheets named here. evil_eye.png is 384 x 96
    // and would pass the size test, but at 4x its 1536 pixels still fit the page.
    if (p.width >= 160 && p.height >= 64 && p.file != "evil_eye.png" &&
        p.file != "inventory_items.png" && p.file != "amulet.png") {
      large.push_back({std::string(p.file), load(p), 0, 0});
      continue;
    }
    ALLEGRO_BITMAP* b = load(p);
    int w = p.width * scale, h = p.height * scale + label;
    // Sheets fill a row from the left until one would cross 2036, then a new row starts below the
    // tallest of the last. After a 1536-pixel sheet the next starts at 1560: a 256-pixel one ends
    // at 1816 and fits, a second would end at 2084 and wraps.
    if (x + w > page_w - pad) {
      x = pad;
      y += row_h + pad;
      row_h = 0;
    }
    items.push_back({std::string(p.file), b, x, y});
    x += w + pad;
    row_h = std::max(row_h, h);
  }
  // Below the sheets: views at 1x, on floor 1 and under the tints of
  // floors 6 and 9, to judge what a player sees.
  int views_y = y + row_h + pad + label;
  // Below the views: the full-screen pictures at 1x, as the game shows them.
  int lx = pad, ly = views_y + 270 + pad, large_h = 0;
  // The same row filling, but with sizes from the loaded bitmaps. The loop needs a reference
  // because it stores the positions.
  for (placed& it : large) {
    int w = al_get_bitmap_width(it.bmp), h = al_get_bitmap_height(it.bmp) + label;
    if (lx + w > page_w - pad) {
      lx = pad;
      ly += large_h + pad;
      large_h = 0;
    }
    it.x = lx;
    it.y = ly;
    lx += w + pad;
    large_h = std::max(large_h, h);
  }
  int page_h = ly + large_h + pad;
  ALLEGRO_BITMAP* page = al_create_bitmap(page_w, page_h);
  al_set_target_bitmap(page);
  al_clear_to_color(al_map_rgb(40, 40, 48));
  for (const placed& it : items) {
    int w = al_get_bitmap_width(it.bmp), h = al_get_bitmap_height(it.bmp);
    al_draw_text(font, al_map_rgb(255, 255, 255), it.x, it.y, 0, it.name.c_str());
    // A checkerboard shows what is transparent; lines show the cells.
    for (int cy = 0; cy < h * scale; cy += 8)
      for (int cx = 0; cx < w * scale; cx += 8) {
        int shade = ((cx / 8 + cy / 8) % 2) ? 90 : 110;
        // The last squares are cut so the board ends with the sheet: one 9 pixels wide is 36 on
        // the page, and its last square runs from 32 to 36.
        al_draw_filled_rectangle(it.x + cx, it.y + label + cy, it.x + std::min(cx + 8, w * scale),
                                 it.y + label + std::min(cy + 8, h * scale),
                                 al_map_rgb(shade, shade, shade + 10));
      }
    al_draw_scaled_bitmap(it.bmp, 0, 0, w, h, it.x, it.y + label, w * scale, h * scale, 0);
    al_destroy_bitmap(it.bmp);
  }
  ALLEGRO_BITMAP* views[3] = {
      mock_floor(game_dir, 0, 0, 0, 0, "slime.png", "bat.png", "mage.png"),
      mock_floor(game_dir, 0, 0, 0.1f, 0.25f, "slime2.png", "bat2.png", "mage2.png"),
      mock_floor(game_dir, 0.1f, 0, 0.1f, 0.5f, "slime3.png", "ghost.png", "magehead.png"),
  };
  // Each mock_floor call left its own view as the target, so without this the rest would not be
  // drawn on the page.
  al_set_target_bitmap(page);
  const char* names[3] = {"floor 1 at 1x", "floor 6 at 1x (tinted)", "floor 9 at 1x (tinted)"};
  // The views start at x 12, 504 and 996, so three of them end at 1476, within the page.
  for (int i = 0; i < 3; ++i) {
    al_draw_text(font, al_map_rgb(255, 255, 255), pad + i * (480 + pad), views_y - label, 0,
                 names[i]);
    al_draw_bitmap(views[i], pad + i * (480 + pad), views_y, 0);
    al_destroy_bitmap(views[i]);
  }
  for (const placed& it : large) {
    al_draw_text(font, al_map_rgb(255, 255, 255), it.x, it.y, 0, it.name.c_str());
    al_draw_bitmap(it.bmp, it.x, it.y + label, 0);
    al_destroy_bitmap(it.bmp);
  }
  if (!al_save_bitmap(out_png.c_str(), page)) throw std::runtime_error("cannot save " + out_png);
  al_destroy_bitmap(page);
  al_destroy_font(font);
}

}  // namespace assets
