#include "shell/sprite_atlas.h"

#include <algorithm>
#include <cstring>

#include "shell/assets.h"

ALLEGRO_BITMAP* sprite_atlas;

namespace {

// Every sheet the game scene draws from (the map, the objects, the panel),
// but for the flames: they fall 1.5 pixels a frame, and at a half pixel each
// sample lands on a texel edge, where the texel taken depends on the size of
// the texture. (They are not held in batches either.) The large pictures of
// the other scenes stay on their own too.
ALLEGRO_BITMAP** const packed[] = {
    &keldrum1,        &adventurer,    &sword,    &items,    &live_and_mana, &explosion,  &boomerang,
    &brick_destroyed, &slime_monster, &magic1,   &sack,     &fireball,      &teleporter, &bat,
    &hurricane,       &mage,          &mage2,    &magehead, &slime2,        &slime3,     &bat2,
    &ghost,           &triangles,     &evil_eye, &damaged,
};
constexpr int packed_count = sizeof packed / sizeof packed[0];

constexpr int atlas_w = 512;  // wide enough for the widest sheet (384 px) and its border
constexpr int border = 1;     // copied edge pixels around each sheet
constexpr int pixel = 4;      // bytes of ALLEGRO_PIXEL_FORMAT_ABGR_8888_LE

struct place {
  int x, y;  // the sheet's own top-left corner in the atlas (inside its border)
};

// Shelf packing, tallest sheets first; returns the atlas height (0: too wide).
int pack(place (&at)[packed_count]) {
  int order[packed_count];
  for (int i = 0; i < packed_count; i++) order[i] = i;
  std::stable_sort(order, order + packed_count, [](int a, int b) {
    return al_get_bitmap_height(*packed[a]) > al_get_bitmap_height(*packed[b]);
  });
  int x = 0, y = 0, shelf_h = 0;
  for (int i : order) {
    const int w = al_get_bitmap_width(*packed[i]) + 2 * border;
    const int h = al_get_bitmap_height(*packed[i]) + 2 * border;
    if (w > atlas_w) return 0;
    if (x + w > atlas_w) {
      y += shelf_h;
      x = shelf_h = 0;
    }
    at[i] = {x + border, y + border};
    x += w;
    shelf_h = std::max(shelf_h, h);
  }
  return y + shelf_h;
}

// Copies a sheet's premultiplied pixels into the locked atlas unchanged, and
// repeats its outer rows and columns into the border (corners included).
void copy_sheet(ALLEGRO_BITMAP* sheet, const ALLEGRO_LOCKED_REGION* dst, place at) {
  const int w = al_get_bitmap_width(sheet), h = al_get_bitmap_height(sheet);
  const ALLEGRO_LOCKED_REGION* src =
      al_lock_bitmap(sheet, ALLEGRO_PIXEL_FORMAT_ABGR_8888_LE, ALLEGRO_LOCK_READONLY);
  auto out = [dst](int x, int y) {
    return static_cast<unsigned char*>(dst->data) + y * dst->pitch + x * pixel;
  };
  for (int y = -border; y < h + border; y++) {
    const int sy = std::clamp(y, 0, h - 1);
    const auto* row = static_cast<const unsigned char*>(src->data) + sy * src->pitch;
    for (int x = -border; x < w + border; x++) {
      const int sx = std::clamp(x, 0, w - 1);
      std::memcpy(out(at.x + x, at.y + y), row + sx * pixel, pixel);
    }
  }
  al_unlock_bitmap(sheet);
}

}  // namespace

bool pack_sprite_atlas() {
  place at[packed_count];
  const int atlas_h = pack(at);
  if (atlas_h == 0) return false;

  // Built as a memory bitmap by plain copies, then made like the sheets (a
  // video bitmap once the window exists): no drawing touches the pixels.
  ALLEGRO_BITMAP* first = *packed[0];
  const int flags = al_get_new_bitmap_flags(), format = al_get_new_bitmap_format();
  al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
  al_set_new_bitmap_format(ALLEGRO_PIXEL_FORMAT_ABGR_8888_LE);
  ALLEGRO_BITMAP* atlas = al_create_bitmap(atlas_w, atlas_h);
  bool made = atlas != nullptr;
  if (made) {
    ALLEGRO_LOCKED_REGION* dst =
        al_lock_bitmap(atlas, ALLEGRO_PIXEL_FORMAT_ABGR_8888_LE, ALLEGRO_LOCK_WRITEONLY);
    for (int y = 0; y < atlas_h; y++)
      std::memset(static_cast<unsigned char*>(dst->data) + y * dst->pitch, 0, atlas_w * pixel);
    for (int i = 0; i < packed_count; i++) copy_sheet(*packed[i], dst, at[i]);
    al_unlock_bitmap(atlas);
    al_set_new_bitmap_flags(al_get_bitmap_flags(first));
    al_set_new_bitmap_format(al_get_bitmap_format(first));
    al_convert_bitmap(atlas);
    made = (al_get_bitmap_flags(atlas) & ALLEGRO_MEMORY_BITMAP) ==
           (al_get_bitmap_flags(first) & ALLEGRO_MEMORY_BITMAP);
  }
  al_set_new_bitmap_flags(flags);
  al_set_new_bitmap_format(format);
  if (!made) {
    if (atlas) al_destroy_bitmap(atlas);
    return false;
  }

  ALLEGRO_BITMAP* subs[packed_count];
  for (int i = 0; i < packed_count; i++) {
    subs[i] = al_create_sub_bitmap(atlas, at[i].x, at[i].y, al_get_bitmap_width(*packed[i]),
                                   al_get_bitmap_height(*packed[i]));
    if (!subs[i]) {
      for (int j = 0; j < i; j++) al_destroy_bitmap(subs[j]);
      al_destroy_bitmap(atlas);
      return false;
    }
  }
  for (int i = 0; i < packed_count; i++) {
    al_destroy_bitmap(*packed[i]);
    *packed[i] = subs[i];
  }
  sprite_atlas = atlas;
  return true;
}

void release_sprite_atlas() {
  if (sprite_atlas) al_destroy_bitmap(sprite_atlas);
  sprite_atlas = nullptr;
}
