// The drawing pass: one block per scene, tested in a fixed order. A block
// that switches to a scene tested later hands this very pass on to it.
#include "platform/platform.h"
#include "shell/obj_main.h"
#include "shell/shell_globals.h"

void obj_main::drawScene() {
  if (scene == scene_final) draw_final();
  if (scene == scene_credits) draw_credits();
  if (scene == scene_hiscores) draw_hiscores();
  if (scene == scene_story) draw_story();
  if (scene == scene_ending) draw_ending();
  if (scene == scene_ending2) draw_ending2();
  if (scene == scene_splash) draw_splash();
  if (scene == scene_floor_passed) draw_floor_passed();
  if (scene == scene_title) draw_title();
  if (scene == scene_game) draw_game();
  platform.flip();
}
