#pragma once
// The push-back of a 16 x 16 mover m out of a solid 16 x 16 box s that it
// overlaps. The tests are exact float comparisons on purpose: a push holds
// only on the grid of whole 2-pixel steps that every mover keeps.
void push_out(float& mx, float& my, float sx, float sy);
// The walls' form for the player: also undoes a 4-pixel step.
void push_out_wall(float& mx, float& my, float sx, float sy);
