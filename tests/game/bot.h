#pragma once
// A player made of keystrokes: it finds its way over the tile map with a
// breadth-first search and walks, turns and swings only through the keyboard
// that the game reads, so the game itself moves the hero and resolves every
// fight, key, bomb and brick.
#include <initializer_list>
#include <vector>

namespace bot {

struct tile {
  int x, y;
};

// Tiles from `from` to `to` (both included) over walkable ground in the
// window, or empty when there is no way.
std::vector<tile> path(tile from, tile to, bool through_rock = false);

// The tile under the player's centre.
tile player_tile();

// Chooses the keys to hold for the next frame to walk towards `goal` and to
// clear what stands in the way (bricks, armed bombs, monsters close by).
// Returns false once the player stands on `goal`.
bool step_towards(tile goal, std::vector<int>& keys);

// Forgets the current route (after a floor change).
void reset();

}  // namespace bot
