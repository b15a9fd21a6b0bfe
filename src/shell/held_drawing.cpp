/*
 * Defines the switch that sprite_hold reads when it is constructed.
 */
#include "shell/held_drawing.h"

bool hold_sprite_runs = true;
