/*
 * Hands the small heart's fields to the shared drop code with small_heart_drop.
 */
#include "objects/obj_heart_weak.h"

#include "objects/drop_pickup.h"

obj_heart_weak heartw;

void obj_heart_weak::draw() { drop_draw(x, y, off, small_heart_drop); }

void obj_heart_weak::events() { drop_events(x, y, off, timer, small_heart_drop); }
