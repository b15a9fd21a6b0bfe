#pragma once
// A tile's side in world pixels: a tile at column x, row y covers the square
// from (tile_size * x, tile_size * y), and the tile sheet's cells are as big.
constexpr int tile_size = 16;
