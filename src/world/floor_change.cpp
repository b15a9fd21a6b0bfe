#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include <cstdint>

#include "platform/obj_window.h"
#include "platform/platform.h"
#include "player/obj_player.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"
#include "world/obj_camera.h"
#include "world/tile_size.h"
#include "world/world_globals.h"

void obj_main::gen__floor() {
  // Fade to magenta in eleven steps, each presented on its own.
  for (int i = 0; i <= 10; i++) {
    al_draw_filled_rectangle(0, 0, obj_window::picture_w, obj_window::picture_h,
                             al_map_rgba_f(1, 0, 1, static_cast<float>(i * 0.1)));
    platform.rest(0.1);
    platform.flip();
  }
  scene = scene_floor_passed;
  platform.flip();

  // The player starts on tile (150, 150), where the carving starts too.
  camera.x = 2400;
  camera.y = 2400;
  coordinate = {static_cast<int>(camera.x / tile_size), static_cast<int>(camera.y / tile_size)};
  player.x = camera.x;
  player.y = camera.y;
  // The player's corner shown at the middle of the view, (240, 135).
  camera.x = player.x - obj_window::picture_w / 2;
  camera.y = player.y - obj_window::picture_h / 2;

  clear_map_window();
  // The floor bonus, 18000 - time_bonus: time_bonus never exceeds 18000.
  player.score += static_cast<std::uint32_t>(18000 - time_bonus);
  pos = 0;
  // _floor still names the floor just left: the new monsters get its tier.
  generate__floor();
}
