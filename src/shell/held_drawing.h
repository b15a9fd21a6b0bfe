#pragma once
// Held bitmap drawing over the game scene's object passes, so the display
// takes each run of sprites (one texture: the sprite atlas) as one batch.
// A held batch is not flushed by a primitive, which would then land under
// the sprites held before it: every primitive drawn from those passes opens
// a primitive_scope first. On memory bitmaps holding changes nothing.
#include <allegro5/allegro.h>

// Off: every sprite is drawn on its own, which is what the batches must look
// like (the display tests compare the two).
extern bool hold_sprite_runs;

// Holds bitmap drawing for its lifetime, when hold_sprite_runs is on.
class sprite_hold {
 public:
  sprite_hold() {
    if (hold_sprite_runs) al_hold_bitmap_drawing(true);
  }
  ~sprite_hold() { al_hold_bitmap_drawing(false); }
  sprite_hold(const sprite_hold&) = delete;
  sprite_hold& operator=(const sprite_hold&) = delete;
};

// Draws out the held sprites before a primitive and holds again after it.
class primitive_scope {
 public:
  primitive_scope() : held_(al_is_bitmap_drawing_held()) {
    if (held_) al_hold_bitmap_drawing(false);
  }
  ~primitive_scope() {
    if (held_) al_hold_bitmap_drawing(true);
  }
  primitive_scope(const primitive_scope&) = delete;
  primitive_scope& operator=(const primitive_scope&) = delete;

 private:
  bool held_;
};
