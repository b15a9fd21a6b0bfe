#include "platform/rng.h"

namespace {
// The portable generator of the C standard's own example: a 32-bit linear
// congruential step, 15 bits of output taken from the high half.
unsigned long rng_state = 1;
}  // namespace

void rng_seed(unsigned int seed) { rng_state = seed; }

int rng_next() {
  rng_state = (rng_state * 1103515245ul + 12345ul) & 0xFFFFFFFFul;
  return static_cast<int>((rng_state / 65536ul) % 32768ul);
}
