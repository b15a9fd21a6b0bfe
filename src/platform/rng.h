#pragma once
// The game's one random generator, standing in for the C runtime's rand/srand:
// one global stream, reseeded reproducibly, values 0 to 32767. Floors depend on
// the exact sequence, so nothing else may draw from it or from std::rand.
constexpr int rng_max = 32767;

void rng_seed(unsigned int seed);  // srand
int rng_next();                    // rand: 0..32767
