// The random source of LQ_8: a uniform generator of 15-bit integers, seeded
// from the clock at start, and the variates the generator of realisations
// draws from it.
#pragma once

#include <cstdint>

namespace lq_8 {

// Starts the sequence from `seed` (the program passes the clock's seconds).
void srand(uint32_t seed);
// The next uniform integer 0 ... 32767.
int16_t rand();
// rand() * n / 32768 in integer arithmetic: 0 ... n - 1 for n > 0.
int16_t random(int16_t n);
// The uniform variate u = random(32000) / 32000, one of k / 32000 for
// k = 0 ... 31999.
float Uniform();

}  // namespace lq_8
