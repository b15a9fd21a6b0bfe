#include "objects/drop_pickup.h"

#include <allegro5/allegro.h>

#include "player/obj_player.h"
#include "shell/assets.h"
#include "world/boxes_overlap.h"
#include "world/in_view.h"
#include "world/obj_camera.h"

namespace {
constexpr int lifetime = 180;  // frames a drop may lie beyond its first
}

void drop_draw(float x, float y, int off, const drop_kind& kind) {
  // No view test: leaving the view makes a drop absent.
  if (off == 0)
    al_draw_bitmap_region(live_and_mana, kind.picture_x, 0, 8, 8, x - camera.x + 4,
                          y - camera.y + 4, 0);
}

void drop_events(float x, float y, int& off, int& timer, const drop_kind& kind) {
  if (off != 0) {
    timer = 0;
    return;
  }
  timer++;
  // The whole 16 x 16 cell takes, though the picture is its 8 x 8 centre.
  if (boxes_overlap(player.x, player.y, x, y)) {
    for (int i = 0; i < kind.health_steps; i++)
      if (player.health < player.maxhealth) player.health++;
    for (int i = 0; i < kind.mana_steps; i++)
      if (player.mana < player.maxmana) player.mana++;
    off = 1;  // used up even when it restored nothing
  }
  if (timer > lifetime) off = 1;
  if (!in_view(x, y)) off = 1;
}
