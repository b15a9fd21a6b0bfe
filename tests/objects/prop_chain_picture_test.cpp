// A picture of a chain explosion in progress, for a person to look at.
#include <allegro5/allegro.h>

#include "prop_fixture.h"
#include "shell/assets.h"

TEST_F(props, chain_explosion_picture) {
  // A block of bombs seven tiles wide and three high, a brick in every third
  // place, set off at its left end: the blast runs right as a wave.
  int nb = 0, nr = 0;
  for (int col = 0; col < 14; col++)
    for (int row = 0; row < 3; row++) {
      const float tx = 8 + col, ty = 6 + row;
      if ((col + 2 * row) % 3 == 2) {
        bricks[nr] = item_brick{};
        bricks[nr].x = tx, bricks[nr].y = ty;
        nr++;
      } else {
        bombs[nb] = exploder{};
        bombs[nb].x = tx, bombs[nb].y = ty;
        nb++;
      }
    }
  magic.x = 8 * 16, magic.y = 6 * 16;
  int exploding = 0, armed = 0, spent = 0;
  for (int f = 0; f < 32; f++) {
    al_clear_to_color(al_map_rgb(0, 0, 0));
    for (int ty = 0; ty < 270; ty += 16)
      for (int tx = 0; tx < 480; tx += 16) al_draw_bitmap_region(keldrum1, 0, 0, 16, 16, tx, ty, 0);
    step_props();
    if (f == 0) magic.x = magic.y = -1000;
  }
  for (int i = 0; i < nb; i++) {
    if (!bombs[i].destroyed)
      armed++;
    else if (bombs[i].frame == 5)
      spent++;
    else
      exploding++;
  }
  // The wave is under way: spent bombs behind it, armed ones ahead.
  EXPECT_GT(spent, 0);
  EXPECT_GT(exploding, 2);
  EXPECT_GT(armed, 0);
  harness::save_artefact("chain_explosion.png");
}
