#include "objects/obj_teleport.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include "player/obj_player.h"
#include "shell/anim_cycle.h"
#include "shell/assets.h"
#include "shell/floors.h"
#include "shell/held_drawing.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"
#include "world/find_free_tile.h"
#include "world/obj_camera.h"

obj_teleport teleport;

void obj_teleport::generate_location() {
  int seed = free_tile_seed();
  // frame and change_frame keep their values: the animation runs on.
  find_free_tile(seed, x, y, tile_units::pixels);
}

void obj_teleport::draw() {
  if (_floor == last_floor) return;  // the last floor ends by the guardian eyes instead
  const float sx = x - camera.x, sy = y - camera.y;
  al_draw_bitmap_region(teleporter, 16 * frame, 0, 16, 16, sx, sy, 0);
  // Dark until the floor's last key: with the default blending this keeps a quarter.
  if (player.collected_keys != floor_keys) {
    const primitive_scope scope;
    al_draw_filled_rectangle(sx, sy, sx + 16, sy + 16, al_map_rgba_f(0, 0, 0, 0.75));
  }
}

void obj_teleport::events() {
  // Entered only through the 8 x 8 centre, not the 4-pixel rim.
  if (_floor != last_floor && player.collected_keys == floor_keys && x + 4 < player.x + 16 &&
      player.x < x + 12 && y + 4 < player.y + 16 && player.y < y + 12) {
    app.gen__floor();  // places the keys and this teleporter anew
    player.collected_keys = 0;
  }
  anim_cycle(frame, change_frame, 3);  // four steps of 4 frames
}
