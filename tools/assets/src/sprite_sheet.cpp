/*
 * Turns a text sheet into character grids keyed by column and row, then paints those grids into
 * one bitmap. Loading is a single pass over the lines, so a copy or stamp can use just the cells
 * already read, built or taken from a base sheet. Recolouring waits until the pass has ended and
 * the cell positions have been checked. Rendering reads the finished grids and looks up each
 * character's colour in the shared palette, with '.' meaning transparent throughout.
 */
#include "sprite_sheet.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "palette.hpp"

namespace assets {
namespace {

std::string folder_of(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// The length test forces both sides of '>' to be equally long: "ab>cd" has its arrow at 2 and a
// size of 5. Each character is looked up once, so "ab>ba" exchanges the two colours instead of
// merging them.
void apply_swap(grid& g, const std::string& spec) {
  auto arrow = spec.find('>');
  if (arrow == std::string::npos || arrow * 2 + 1 != spec.size())
    throw std::runtime_error("bad swap '" + spec + "'");
  std::string from = spec.substr(0, arrow), to = spec.substr(arrow + 1);
  for (auto& row : g)
    for (auto& c : row) {
      auto at = from.find(c);
      if (at != std::string::npos) c = to[at];
    }
}

grid flipped_x(const grid& g) {
  grid out = g;
  for (auto& row : out) row = std::string(row.rbegin(), row.rend());
  return out;
}

// The result has w rows of h characters. In a 16 by 16 cell the top-left pixel lands in row 0,
// column 15, which makes the turn clockwise. The grid must have at least one row, since the width
// comes from g[0].
grid rotated(const grid& g) {
  int h = static_cast<int>(g.size()), w = static_cast<int>(g[0].size());
  grid out(w, std::string(h, '.'));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out[x][h - 1 - y] = g[y][x];
  return out;
}

grid shifted(const grid& g, int dx, int dy) {
  int h = static_cast<int>(g.size()), w = static_cast<int>(g[0].size());
  grid out(h, std::string(w, '.'));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Looks backwards from target to source, so a positive dx moves the picture right and a
      // positive dy moves it down. Pixels pushed over an edge are lost and the vacated ones stay
      // '.'.
      int sx = x - dx, sy = y - dy;
      if (sx >= 0 && sy >= 0 && sx < w && sy < h) out[y][x] = g[sy][sx];
    }
  return out;
}

}  // namespace

sprite_sheet sprite_sheet::load(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  sprite_sheet sheet;
  std::vector<std::string> swaps;
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& what) {
    throw std::runtime_error(path + ":" + std::to_string(number) + ": " + what);
  };
  auto cell_of = [&](int c, int r) -> const grid& {
    auto it = sheet.cells.find({c, r});
    if (it == sheet.cells.end()) fail("no cell " + std::to_string(c) + " " + std::to_string(r));
    return it->second;
  };
  while (std::getline(in, line)) {
    ++number;
    // Comments are cut from directive lines only. Cell rows are read raw further down, where '#'
    // counts as a pixel character.
    auto hash = line.find('#');
    std::string text = hash == std::string::npos ? line : line.substr(0, hash);
    std::istringstream words(text);
    std::string word;
    if (!(words >> word)) continue;
    if (word == "size") {
      words >> sheet.width >> sheet.height;
    } else if (word == "grid") {
      words >> sheet.cell_w >> sheet.cell_h;
    } else if (word == "alpha") {
      words >> sheet.alpha;
    } else if (word == "swap") {
      std::string spec;
      words >> spec;
      swaps.push_back(spec);
    } else if (word == "base") {
      std::string file;
      words >> file;
      // The path is relative to this sheet's folder. The base arrives with its own swaps already
      // applied, so swaps here must name the recoloured characters. Its cells replace any read so
      // far, which is why base belongs before the first cell; its alpha is not taken over.
      sprite_sheet base = load(folder_of(path) + "/" + file);
      sheet.width = base.width;
      sheet.height = base.height;
      sheet.cell_w = base.cell_w;
      sheet.cell_h = base.cell_h;
      sheet.cells = base.cells;
    } else if (word == "at" || word == "stamp") {
      int c = 0, r = 0;
      if (!(words >> c >> r)) fail("at needs a column and a row");
      std::string eq;
      if (words >> eq) {
        if (eq != "=") fail("expected '='");
        int c2 = 0, r2 = 0;
        if (!(words >> c2 >> r2)) fail("copy needs a column and a row");
        // A copy, so the operations below leave the source cell unchanged.
        grid g = cell_of(c2, r2);
        if (word == "stamp") {
          int ox = 0, oy = 0;
          words >> ox >> oy;
          grid target = sheet.cells.count({c, r})
                            ? sheet.cells[{c, r}]
                            : grid(sheet.cell_h, std::string(sheet.cell_w, '.'));
          for (int y = 0; y < static_cast<int>(g.size()); ++y)
            for (int x = 0; x < static_cast<int>(g[y].size()); ++x) {
              int tx = x + ox, ty = y + oy;
              // Skipping '.' lets the target show through, and the bounds clip whatever the offset
              // pushes outside the cell.
              if (g[y][x] != '.' && ty >= 0 && ty < sheet.cell_h && tx >= 0 && tx < sheet.cell_w)
                target[ty][tx] = g[y][x];
            }
          sheet.cells[{c, r}] = target;
          continue;
        }
        std::string op;
        // Operations run left to right and their order matters: "shift 1 0 flipx" ends one pixel
        // to the left, "flipx shift 1 0" one to the right.
        while (words >> op) {
          if (op == "flipx")
            g = flipped_x(g);
          else if (op == "flipy")
            g = grid(g.rbegin(), g.rend());
          else if (op == "rot") {
            // Rotation exchanges width and height, so an oblong cell would no longer fit its slot.
            if (sheet.cell_w != sheet.cell_h) fail("rot needs square cells");
            g = rotated(g);
          } else if (op == "shift") {
            int dx = 0, dy = 0;
            words >> dx >> dy;
            g = shifted(g, dx, dy);
          } else if (op == "swap") {
            std::string spec;
            words >> spec;
            apply_swap(g, spec);
          } else
            fail("unknown operation " + op);
        }
        sheet.cells[{c, r}] = g;
      } else {
        grid g;
        for (int y = 0; y < sheet.cell_h; ++y) {
          if (!std::getline(in, line)) fail("sheet ends inside a cell");
          ++number;
          while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
          if (static_cast<int>(line.size()) > sheet.cell_w) fail("row longer than the cell");
          // Short rows are filled with transparency, so trailing dots can be omitted and an empty
          // line is a blank row.
          line.resize(sheet.cell_w, '.');
          for (char ch : line)
            if (ch != '.' && !shared_palette().has(ch))
              fail(std::string("colour '") + ch + "' is not in the palette");
          g.push_back(line);
        }
        sheet.cells[{c, r}] = g;
      }
    } else {
      fail("unknown directive " + word);
    }
  }
  if (sheet.width <= 0 || sheet.height <= 0) throw std::runtime_error(path + ": no size");
  // Checked after reading because the size may follow the cells. With 16-pixel cells, column 3
  // needs a width of at least 64.
  for (const auto& [key, g] : sheet.cells)
    if ((key.first + 1) * sheet.cell_w > sheet.width ||
        (key.second + 1) * sheet.cell_h > sheet.height || key.first < 0 || key.second < 0)
      throw std::runtime_error(path + ": cell " + std::to_string(key.first) + " " +
                               std::to_string(key.second) + " lies outside the picture");
  // Swaps run in file order on each cell, so "a>b" followed by "b>c" turns a into c.
  for (auto& [key, g] : sheet.cells)
    for (auto& spec : swaps) apply_swap(g, spec);
  return sheet;
}

// The caller owns the returned bitmap and must destroy it. The previous target bitmap is restored
// before returning.
ALLEGRO_BITMAP* sprite_sheet::render() const {
  ALLEGRO_BITMAP* bmp = al_create_bitmap(width, height);
  if (!bmp) throw std::runtime_error("cannot create bitmap");
  ALLEGRO_STATE state;
  al_store_state(&state, ALLEGRO_STATE_TARGET_BITMAP);
  al_set_target_bitmap(bmp);
  al_clear_to_color(al_map_rgba(0, 0, 0, 0));
  al_lock_bitmap(bmp, ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_READWRITE);
  const palette& pal = shared_palette();
  for (const auto& [key, g] : cells) {
    int ox = key.first * cell_w, oy = key.second * cell_h;
    for (int y = 0; y < static_cast<int>(g.size()); ++y)
      for (int x = 0; x < static_cast<int>(g[y].size()); ++x) {
        char ch = g[y][x];
        if (ch == '.') continue;
        int px = ox + x, py = oy + y;
        if (px >= width || py >= height) continue;
        // Opacity is rounded to a byte: an alpha of 0.5 gives 128.
        rgb v = pal[ch];
        // PNG keeps straight alpha: write the plain colour.
        al_put_pixel(px, py,
                     al_map_rgba(v.r, v.g, v.b, static_cast<unsigned char>(alpha * 255.0f + 0.5f)));
      }
  }
  al_unlock_bitmap(bmp);
  al_restore_state(&state);
  return bmp;
}

}  // namespace assets
