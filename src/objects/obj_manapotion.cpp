/*
 * Hands the mana potion's fields to the shared drop code with mana_potion_drop.
 */
#include "objects/obj_manapotion.h"

#include "objects/drop_pickup.h"

obj_manapotion manapotion;

void obj_manapotion::draw() { drop_draw(x, y, off, mana_potion_drop); }

void obj_manapotion::events() { drop_events(x, y, off, timer, mana_potion_drop); }
