#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include <cstdint>

#include "platform/platform.h"
#include "player/obj_player.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"
#include "world/obj_camera.h"
#include "world/world_globals.h"

void obj_main::gen__floor() {
  // Fade to magenta in eleven steps, each presented on its own.
  for (int i = 0; i <= 10; i++) {
    al_draw_filled_rectangle(0, 0, 480, 270, al_map_rgba_f(1, 0, 1, static_cast<float>(i * 0.1)));
    platform.rest(0.1);
    platform.flip();
  }
  scene = scene_floor_passed;
  platform.flip();

  // The player starts on tile (150, 150), where the carving starts too.
  camera.x = 2400;
  camera.y = 2400;
  coordinate = {static_cast<int>(camera.x / 16), static_cast<int>(camera.y / 16)};
  player.x = camera.x;
  player.y = camera.y;
  camera.x = 2160;  // the player shown at screen (240, 135)
  camera.y = 2265;

  clear_map_window();
  // The floor bonus, 18000 - time_bonus: time_bonus never exceeds 18000.
  player.score += static_cast<std::uint32_t>(18000 - time_bonus);
  pos = 0;
  // _floor still names the floor just left: the new monsters get its tier.
  generate__floor();
}
