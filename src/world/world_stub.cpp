// Placeholder until the world lands.
#include "shell/obj_main.h"
#include "world/find_free_tile.h"
#include "world/get_point_distance.h"
#include "world/obj_camera.h"
#include "world/push_out.h"
#include "world/world_globals.h"

// world_globals.cpp defines these same globals, so one program can link only one of the two files.
// Static storage starts zeroed, which makes each tile tile_solid.
unsigned char keldrum[map_size][map_size];
bool itempos[map_size][map_size];
int gen_code[60];
point coordinate;
obj_camera camera;
void reset_world_globals() {}
void obj_camera::move() {}
void push_out(float&, float&, float, float) {}
void push_out_wall(float&, float&, float, float) {}
// Any two points count as 0 apart.
float get_point_distance(float, float, float, float) { return 0; }
int free_tile_seed() { return 0; }
// Both float references stay untouched, so callers keep the values they passed in.
void find_free_tile(int, float&, float&, tile_units) {}
void obj_main::generate_gencode() {}
void obj_main::generate_keldrum() {}
void obj_main::generate__floor() {}
void obj_main::draw_map_and_collide(ALLEGRO_BITMAP*) {}
void obj_main::gen__floor() {}
void obj_main::draw_game() {}
void obj_main::logic_game() {}
