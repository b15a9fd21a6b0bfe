#include "world/obj_camera.h"

#include "player/obj_player.h"

obj_camera camera;

void obj_camera::move() {
  // The player's centre (its box plus 8) may roam the screen box x 192..288,
  // y 128..142; each test reads the camera as the one before left it.
  if (player.x + 8 - x > 288) x += 2;
  if (player.x + 8 - x < 192 && x > 0) x -= 2;
  if (player.y + 8 - y > 142) y += 2;
  if (player.y + 8 - y < 128 && y > 0) y -= 2;
}
