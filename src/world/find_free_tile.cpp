#include "world/find_free_tile.h"

#include <cstdint>

#include "platform/rng.h"
#include "world/tile_size.h"
#include "world/world_globals.h"

int free_tile_seed() { return rng_next() % 999999; }

namespace {

// The free ground (walkable and unmarked) of columns and rows 1..300, one bit
// a tile, 12 KB: a search makes thousands of attempts per placement, and this
// keeps each one inside the first-level cache instead of two 1 MB grids.
constexpr int words_per_column = (map_window + 1 + 63) / 64;
std::uint64_t free_bits[map_window + 1][words_per_column];
int free_in_column[map_window + 1];
int free_total = 0;
bool free_set_live = false;

bool tile_free(int x, int y) { return keldrum[x][y] == tile_walkable && !itempos[x][y]; }

void take_free_set() {
  free_total = 0;
  for (int x = 0; x <= map_window; x++) {
    for (auto& w : free_bits[x]) w = 0;
    free_in_column[x] = 0;
    if (x == 0) continue;  // placement never draws column or row 0
    for (int y = 1; y <= map_window; y++)
      if (tile_free(x, y)) {
        free_bits[x][y / 64] |= std::uint64_t{1} << (y % 64);
        free_in_column[x]++;
      }
    free_total += free_in_column[x];
  }
  free_set_live = true;
}

// The generator's first two draws after rng_seed(seed), stepped from one seed
// to the next without reseeding: the same 32-bit linear congruential step
// (state * 1103515245 + 12345), so the state after seed + 1 is the state after
// seed plus the multiplier, and after its second step plus the multiplier's
// square. Each draw is bits 16..30 of the state.
constexpr std::uint32_t lcg_mul = 1103515245u;
constexpr std::uint32_t lcg_add = 12345u;
constexpr std::uint32_t lcg_mul_sq = lcg_mul * lcg_mul;  // wraps mod 2^32, as the state does
constexpr unsigned draw(std::uint32_t state) { return (state >> 16) & 0x7FFFu; }

// The first attempt from `seed` that draws a free tile, or -1 within the bound.
long first_free_attempt(int seed, int& posx, int& posy) {
  if (free_total == 0) return -1;  // nothing can be drawn: the whole bound is spent
  std::uint32_t first = static_cast<std::uint32_t>(seed) * lcg_mul + lcg_add;
  std::uint32_t second = first * lcg_mul + lcg_add;
  constexpr unsigned window = map_window;
  for (long attempt = 0; attempt < find_free_tile_bound;
       attempt++, first += lcg_mul, second += lcg_mul_sq) {
    const unsigned x = draw(first) % window + 1;  // the column is drawn first
    if (free_in_column[x] == 0) continue;
    const unsigned y = draw(second) % window + 1;
    if ((free_bits[x][y / 64] >> (y % 64)) & 1u) {
      posx = static_cast<int>(x);
      posy = static_cast<int>(y);
      return attempt;
    }
  }
  return -1;
}

}  // namespace

void free_set_take() { take_free_set(); }
void free_set_drop() { free_set_live = false; }

void find_free_tile(int seed, float& x, float& y, tile_units units) {
  if (placement_failed) return;
  // A caller outside the floor generation gets a copy of the grids as they stand.
  const bool own_set = !free_set_live;
  if (own_set) take_free_set();
  int posx = 0, posy = 0;
  const long attempt = first_free_attempt(seed, posx, posy);
  // Reseeding from the candidate seed makes every position, and the stream
  // after it, follow from the floor's clock second alone: the generator is
  // left as the last attempt's reseed and two draws left it.
  const long last = attempt >= 0 ? attempt : find_free_tile_bound - 1;
  rng_seed(static_cast<unsigned int>(seed + last));
  rng_next();
  rng_next();
  if (attempt >= 0) {
    const int scale = units == tile_units::pixels ? tile_size : 1;
    x = static_cast<float>(scale * posx);
    y = static_cast<float>(scale * posy);
    itempos[posx][posy] = true;
    free_bits[posx][posy / 64] &= ~(std::uint64_t{1} << (posy % 64));
    free_in_column[posx]--;
    free_total--;
  } else {
    placement_failed = true;
  }
  if (own_set) free_set_live = false;
}
