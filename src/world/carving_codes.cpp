#include "platform/platform.h"
#include "platform/rng.h"
#include "shell/obj_main.h"
#include "world/world_globals.h"

void draw_gen_code() {
  for (int b = 0; b < gen_code_length; b++) gen_code[b] = rng_next() % 8 + 1;
}

void obj_main::generate_gencode() {
  // The game's only seeding from the clock: this second fixes the whole floor.
  rng_seed(static_cast<unsigned int>(platform.clock()));
  draw_gen_code();
}
