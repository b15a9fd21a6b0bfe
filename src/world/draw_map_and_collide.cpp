#include <allegro5/allegro.h>

#include <algorithm>
#include <cmath>

#include "objects/obj_enemy_slime.h"
#include "platform/obj_window.h"
#include "player/obj_boomerang.h"
#include "player/obj_player.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"
#include "world/boxes_overlap.h"
#include "world/in_view.h"
#include "world/map_cache.h"
#include "world/obj_camera.h"
#include "world/push_out.h"
#include "world/tile_size.h"
#include "world/world_globals.h"

namespace {

// Cells of the tile sheet's top row.
enum cell : int { cell_ground, cell_wall_side, cell_wall_face, cell_wall_cap };

// A neighbour outside the grid counts as rock.
bool ground(int x, int y) {
  return x >= 0 && y >= 0 && x < map_size && y < map_size && keldrum[x][y] == tile_walkable;
}

void draw_cell(ALLEGRO_BITMAP* sheet, cell c, float sx, float sy) {
  al_draw_bitmap_region(sheet, tile_size * c, 0, tile_size, tile_size, sx, sy, 0);
}

void walls(int x, int y) {
  const float sx = static_cast<float>(tile_size * x), sy = static_cast<float>(tile_size * y);
  // The boomerang's flight ends at a wall; it is not pushed.
  if (boxes_overlap(brang.x, brang.y, obj_boomerang::size, obj_boomerang::size, sx, sy, tile_size,
                    tile_size)) {
    brang.off = true;
    brang.timer = 0;
  }
  if (boxes_overlap(player.x, player.y, sx, sy)) push_out_wall(player.x, player.y, sx, sy);
  // Every slime of the pool, active on this floor or not, alive or dead.
  for (auto& s : slimes)
    if (boxes_overlap(s.x, s.y, sx, sy)) push_out(s.x, s.y, sx, sy);
}

}  // namespace

// The wall pieces of a rock tile, chosen by its walkable neighbours. Pieces
// drawn above or below land on the neighbours' places: the row above is
// already drawn and gets drawn over, the row below will draw over them.
void draw_map_tile(ALLEGRO_BITMAP* sheet, int x, int y, float sx, float sy) {
  if (keldrum[x][y] == tile_walkable) {
    draw_cell(sheet, cell_ground, sx, sy);
    return;
  }
  const bool above = ground(x, y - 1), below = ground(x, y + 1);
  if (ground(x - 1, y)) draw_cell(sheet, cell_wall_side, sx, sy);
  if (ground(x + 1, y)) draw_cell(sheet, cell_wall_side, sx, sy);
  if (ground(x - 1, y - 1)) {
    draw_cell(sheet, cell_wall_side, sx, sy);
    if (!below) draw_cell(sheet, cell_wall_face, sx, sy + tile_size);
  }
  if (ground(x + 1, y - 1)) {
    draw_cell(sheet, cell_wall_side, sx, sy);
    if (!below) draw_cell(sheet, cell_wall_face, sx, sy + tile_size);
  }
  if (ground(x + 1, y + 1)) {
    draw_cell(sheet, cell_wall_side, sx, sy);
    if (!above) draw_cell(sheet, cell_wall_side, sx, sy - tile_size);
  }
  if (ground(x - 1, y + 1)) {
    draw_cell(sheet, cell_wall_side, sx, sy);
    if (!above) draw_cell(sheet, cell_wall_side, sx, sy - tile_size);
  }
  if (above) {
    draw_cell(sheet, cell_wall_side, sx, sy);
    if (!below) draw_cell(sheet, cell_wall_face, sx, sy + tile_size);
  }
  if (below) {
    draw_cell(sheet, cell_wall_face, sx, sy);
    if (above)
      draw_cell(sheet, cell_wall_cap, sx, sy);
    else
      draw_cell(sheet, cell_wall_side, sx, sy - tile_size);
  }
}

namespace {

// First and last index of the window 0..300 whose tiles may pass the view
// test along one axis; one tile of slack each way, the test itself decides.
void view_span(float cam, float extent, int& first, int& last) {
  first = std::max(0, static_cast<int>(std::floor((cam - 32) / tile_size)) - 1);
  last = std::min(map_window, static_cast<int>(std::floor((cam + extent + 32) / tile_size)) + 1);
}

}  // namespace

void obj_main::draw_map_and_collide(ALLEGRO_BITMAP* bitmap) {
  map_cache.tint_drawn = false;
  if (paused) return;
  // Only tiles in view act and are drawn; walking just those, row by row and
  // column by column as the whole window would be, gives the same result.
  int x0, x1, y0, y1;
  view_span(camera.x, obj_window::picture_w, x0, x1);
  view_span(camera.y, obj_window::picture_h, y0, y1);
  for (int y = y0; y <= y1; y++)
    for (int x = x0; x <= x1; x++)
      if (keldrum[x][y] == tile_solid &&
          in_view(static_cast<float>(tile_size * x), static_cast<float>(tile_size * y)))
        walls(x, y);

  // The chunks line up with the screen's pixels only at whole-pixel camera
  // positions (the camera moves in steps of 2); any other is drawn by cells.
  const int cx = static_cast<int>(camera.x), cy = static_cast<int>(camera.y);
  if (map_cache.enabled && camera.x == static_cast<float>(cx) &&
      camera.y == static_cast<float>(cy)) {
    map_cache.draw(bitmap, cx, cy);
    return;
  }
  al_hold_bitmap_drawing(true);
  for (int y = y0; y <= y1; y++)
    for (int x = x0; x <= x1; x++)
      if (in_view(static_cast<float>(tile_size * x), static_cast<float>(tile_size * y)))
        draw_map_tile(bitmap, x, y, tile_size * x - camera.x, tile_size * y - camera.y);
  al_hold_bitmap_drawing(false);
}
