/*
 * Hands the heart's fields to the shared drop code with heart_drop.
 */
#include "objects/obj_heart.h"

#include "objects/drop_pickup.h"

obj_heart heart;

void obj_heart::draw() { drop_draw(x, y, off, heart_drop); }

void obj_heart::events() { drop_events(x, y, off, timer, heart_drop); }
