#include "world/map_cache.h"

#include <allegro5/allegro_primitives.h>

#include <cstring>

#include "platform/obj_window.h"
#include "world/tile_size.h"
#include "world/world_globals.h"

obj_map_cache map_cache;

namespace {

// A tile's value for the key; outside the grid it is rock.
unsigned char tile_at(int x, int y) {
  if (x < 0 || y < 0 || x >= map_size || y >= map_size) return tile_solid;
  return keldrum[x][y];
}

void make_key(unsigned char (&key)[obj_map_cache::key_w][obj_map_cache::key_h], int i, int j) {
  const int x0 = i * obj_map_cache::chunk_tiles - 1, y0 = j * obj_map_cache::chunk_tiles - 2;
  for (int kx = 0; kx < obj_map_cache::key_w; kx++)
    for (int ky = 0; ky < obj_map_cache::key_h; ky++) key[kx][ky] = tile_at(x0 + kx, y0 + ky);
}

bool same_colour(ALLEGRO_COLOR a, ALLEGRO_COLOR b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The tint over a square of the view, the way the scene lays it over the
// whole view: the default blending, a plain colour over whole pixels.
void lay_tint(ALLEGRO_COLOR tint, float x, float y, float side) {
  if (tint.a > 0) al_draw_filled_rectangle(x, y, x + side, y + side, tint);
}

bool any_ground(const unsigned char (&key)[obj_map_cache::key_w][obj_map_cache::key_h]) {
  for (const auto& col : key)
    for (unsigned char t : col)
      if (t == tile_walkable) return true;
  return false;
}

}  // namespace

void obj_map_cache::release() {
  for (auto& row : grid)
    for (chunk& c : row) {
      if (c.bitmap) al_destroy_bitmap(c.bitmap);
      c.bitmap = nullptr;
      c.built = false;
    }
  live = 0;
  sheet = nullptr;
}

void obj_map_cache::evict_one() {
  chunk* oldest = nullptr;
  for (auto& row : grid)
    for (chunk& c : row)
      if (c.bitmap && c.last_used != frame && (!oldest || c.last_used < oldest->last_used))
        oldest = &c;
  if (!oldest) return;
  al_destroy_bitmap(oldest->bitmap);
  oldest->bitmap = nullptr;
  oldest->built = false;
  live--;
}

// Draws every tile whose pieces land in the chunk, in the frame's own order
// (row by row, column by column), onto a clear chunk, then lays the tint over
// it: the default blending then gives the same colours as drawing them and
// the tint onto the black screen.
void obj_map_cache::build(chunk& c, int i, int j) {
  c.built = true;
  if (!any_ground(c.key)) {  // all rock: nothing is ever drawn here
    if (c.bitmap) {
      al_destroy_bitmap(c.bitmap);
      c.bitmap = nullptr;
      live--;
    }
    return;
  }
  if (!c.bitmap) {
    if (live >= live_max) evict_one();
    // Like the sheet: a video bitmap once the display exists, else memory.
    const int flags = al_get_new_bitmap_flags(), format = al_get_new_bitmap_format();
    al_set_new_bitmap_flags(al_get_bitmap_flags(sheet));
    al_set_new_bitmap_format(al_get_bitmap_format(sheet));
    c.bitmap = al_create_bitmap(chunk_px, chunk_px);
    al_set_new_bitmap_flags(flags);
    al_set_new_bitmap_format(format);
    if (!c.bitmap) {
      c.built = false;
      return;
    }
    live++;
  }
  ALLEGRO_BITMAP* target = al_get_target_bitmap();
  al_set_target_bitmap(c.bitmap);
  al_clear_to_color(al_map_rgba(0, 0, 0, 0));
  al_hold_bitmap_drawing(true);
  const int tx0 = i * chunk_tiles, ty0 = j * chunk_tiles;
  for (int y = ty0 - 1; y <= ty0 + chunk_tiles; y++) {
    if (y < 0 || y > map_window) continue;
    for (int x = tx0; x < tx0 + chunk_tiles; x++) {
      if (x < 0 || x > map_window) continue;
      draw_map_tile(sheet, x, y, static_cast<float>(tile_size * (x - tx0)),
                    static_cast<float>(tile_size * (y - ty0)));
    }
  }
  al_hold_bitmap_drawing(false);
  lay_tint(chunks_tint, 0, 0, chunk_px);
  al_set_target_bitmap(target);
}

void obj_map_cache::draw(ALLEGRO_BITMAP* tiles, int cam_x, int cam_y) {
  if (tiles != sheet || !same_colour(tint, chunks_tint)) {
    release();
    sheet = tiles;
    chunks_tint = tint;
  }
  frame++;
  tint_drawn = true;
  // Floor division: the chunk of world pixel -16 is -1.
  auto chunk_of = [](int px) { return (px >= 0 ? px : px - chunk_px + 1) / chunk_px; };
  unsigned char key[key_w][key_h];
  // Squares of the view with nothing of the map in them: only the tint.
  struct square {
    float x, y;
  } bare[9];
  int bare_count = 0;
  al_hold_bitmap_drawing(true);
  for (int j = chunk_of(cam_y); j <= chunk_of(cam_y + obj_window::picture_h - 1); j++) {
    for (int i = chunk_of(cam_x); i <= chunk_of(cam_x + obj_window::picture_w - 1); i++) {
      const float sx = static_cast<float>(i * chunk_px - cam_x);
      const float sy = static_cast<float>(j * chunk_px - cam_y);
      if (i < first_chunk || i >= first_chunk + chunks || j < first_chunk ||
          j >= first_chunk + chunks) {
        bare[bare_count++] = {sx, sy};
        continue;
      }
      chunk& c = grid[i - first_chunk][j - first_chunk];
      make_key(key, i, j);
      if (!c.built || std::memcmp(key, c.key, sizeof key) != 0) {
        std::memcpy(c.key, key, sizeof key);
        al_hold_bitmap_drawing(false);
        build(c, i, j);
        al_hold_bitmap_drawing(true);
      }
      c.last_used = frame;
      if (c.bitmap)
        al_draw_bitmap(c.bitmap, sx, sy, 0);
      else
        bare[bare_count++] = {sx, sy};
    }
  }
  al_hold_bitmap_drawing(false);
  for (int k = 0; k < bare_count; k++) lay_tint(chunks_tint, bare[k].x, bare[k].y, chunk_px);
}
