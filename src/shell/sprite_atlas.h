#pragma once
// The game scene's sprite sheets packed into one texture. The display batches
// held bitmap draws only while they come from one texture, so with every
// sheet a sub-bitmap of the atlas a whole run of sprites of different kinds
// is one batch. Each sheet keeps its size, pixels and global; a one-pixel
// border copied from its edges stands in for the edge clamp of a texture of
// its own.
#include <allegro5/allegro.h>

// Packs the loaded sheets (video bitmaps with a window, memory bitmaps
// without) and replaces each global by a sub-bitmap of the atlas. On failure
// the sheets stay as they were and false is returned.
bool pack_sprite_atlas();
// Destroys the sub-bitmaps' parent; the sub-bitmaps must be gone already.
void release_sprite_atlas();

extern ALLEGRO_BITMAP* sprite_atlas;  // null: the sheets are bitmaps of their own
