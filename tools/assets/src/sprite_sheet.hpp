// Sprite sheets kept as text: a picture size, a cell size and one character
// grid per cell, in the characters of the shared palette.
//
//   size W H            picture size in pixels
//   grid W H            cell size in pixels
//   base FILE           start from the cells of another sheet (recolours)
//   swap ab>cd          recolour the whole sheet at the end (a->c, b->d)
//   alpha A             opacity of every pixel (overlays)
//   at C R              cell (C, R); the next H lines are its rows
//   at C R = C2 R2 ops  cell copied from (C2, R2), then ops in order:
//                       flipx, flipy, rot (90 degrees clockwise),
//                       shift DX DY, swap ab>cd
//   stamp C R = C2 R2 X Y  overlay cell (C2, R2) on (C, R) at offset X Y
#pragma once

#include <allegro5/allegro.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace assets {

using grid = std::vector<std::string>;

struct sprite_sheet {
  int width = 0, height = 0;
  int cell_w = 16, cell_h = 16;
  float alpha = 1.0f;
  std::map<std::pair<int, int>, grid> cells;  // (column, row) -> rows

  // Reads a sheet file; throws with file and line on an error.
  static sprite_sheet load(const std::string& path);
  // A memory bitmap of the whole sheet; cells not given stay transparent.
  ALLEGRO_BITMAP* render() const;
};

}  // namespace assets
