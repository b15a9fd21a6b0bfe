#pragma once
#include <allegro5/allegro.h>

// The sword's tint, rewritten by every draw of the player.
extern ALLEGRO_COLOR sword_col;

// Sets the player, inventory, boomerang and magic back to their zero start.
void reset_player_globals();
