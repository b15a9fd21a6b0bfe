#include "world/find_free_tile.h"

#include "platform/rng.h"
#include "world/world_globals.h"

int free_tile_seed() { return rng_next() % 999999; }

void find_free_tile(int seed, float& x, float& y, tile_units units) {
  if (placement_failed) return;
  for (long attempt = 0; attempt < find_free_tile_bound; attempt++, seed++) {
    // Reseeding from the candidate seed makes every position, and the stream
    // after it, follow from the floor's clock second alone.
    rng_seed(static_cast<unsigned int>(seed));
    const int posx = rng_next() % map_window + 1;  // the column is drawn first
    const int posy = rng_next() % map_window + 1;
    if (keldrum[posx][posy] == tile_walkable && !itempos[posx][posy]) {
      const int scale = units == tile_units::pixels ? 16 : 1;
      x = static_cast<float>(scale * posx);
      y = static_cast<float>(scale * posy);
      itempos[posx][posy] = true;
      return;
    }
  }
  placement_failed = true;
}
