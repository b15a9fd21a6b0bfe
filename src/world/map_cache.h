#pragma once
// The drawn map of the floor, kept in large bitmaps so a frame blits a few
// chunks instead of hundreds of 16 x 16 cells. The map never changes within
// a floor; each chunk still keeps the tiles it was drawn from and is drawn
// again when they differ, so a changed map can never show a stale picture.
#include <allegro5/allegro.h>

#include "world/tile_size.h"

class obj_map_cache {
 public:
  static constexpr int chunk_tiles = 16;                    // a chunk's side in tiles
  static constexpr int chunk_px = chunk_tiles * tile_size;  // ... and in pixels
  static constexpr int first_chunk = -1;  // row -1 holds the pieces drawn above row 0
  static constexpr int chunks = 21;       // chunk indices -1..19 cover the window 0..300
  static constexpr int live_max = 48;     // bitmaps kept at once (256 KB each)
  // The tiles a chunk's picture depends on: its columns and one either side,
  // its rows and two either side (pieces land one row up or down, and each
  // looks one row further).
  static constexpr int key_w = chunk_tiles + 2, key_h = chunk_tiles + 4;

  struct chunk {
    ALLEGRO_BITMAP* bitmap;  // null: not drawn, or nothing to draw
    bool built;
    unsigned long last_used;
    unsigned char key[key_w][key_h];
  };

  bool enabled = true;  // off: the map is drawn cell by cell, as the cache must look
  // The floor's tint, which the scene lays over the map right after it (alpha
  // 0: none). The scene sets it for its one map draw and clears it after; the
  // chunks are drawn with it laid on, which saves a frame a half-transparent
  // pass over the whole view.
  ALLEGRO_COLOR tint{0, 0, 0, 0};
  // Whether the last map drawn came from the cache, its tint laid already.
  bool tint_drawn = false;
  ALLEGRO_BITMAP* sheet = nullptr;        // the tile sheet the chunks were drawn from
  ALLEGRO_COLOR chunks_tint{0, 0, 0, 0};  // the tint the chunks were drawn with
  chunk grid[chunks][chunks];
  unsigned long frame = 0;
  int live = 0;

  // Draws the view whose top-left world pixel is (cam_x, cam_y), integers,
  // under the tint: what the cell-by-cell map and a tint over the whole
  // view would give.
  void draw(ALLEGRO_BITMAP* tiles, int cam_x, int cam_y);
  // Every chunk bitmap destroyed: at the floor change, a cleared map, shutdown.
  void release();

 private:
  void build(chunk& c, int i, int j);
  void evict_one();
};

extern obj_map_cache map_cache;

// The pieces of one tile at screen (or chunk) position (sx, sy), chosen by
// its walkable neighbours; shared by the cache and the cell-by-cell drawing.
void draw_map_tile(ALLEGRO_BITMAP* sheet, int x, int y, float sx, float sy);
