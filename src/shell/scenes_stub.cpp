// Placeholder scene blocks until the scenes land.
#include "shell/obj_main.h"

// The flow scene files define these same members, so one program can link only one set.
void obj_main::draw_splash() {}
void obj_main::draw_title() {}
// With no logic here, scene stays as it is and MainLoop still reaches frame_tail.
void obj_main::logic_title() {}
void obj_main::draw_story() {}
void obj_main::logic_story() {}
void obj_main::draw_floor_passed() {}
void obj_main::logic_floor_passed() {}
void obj_main::draw_final() {}
void obj_main::logic_final() {}
void obj_main::draw_ending() {}
void obj_main::logic_ending() {}
void obj_main::draw_ending2() {}
void obj_main::logic_ending2() {}
void obj_main::draw_credits() {}
void obj_main::logic_credits() {}
