// The process generator and the sample statistics.
#pragma once

#include <cstdint>

namespace lq8 {

// The program's random source: a linear congruential generator whose state
// is 1 at start and never reseeded, so that every run yields the same
// sequence of realisations.
int16_t rand();               // 0 ... 32767
int16_t random(int16_t num);  // (rand() * num) / 32768, truncated toward zero
uint32_t GetRandState();
void SetRandState(uint32_t state);  // tests and start-up only

// One realisation of the process: fills A (sample times) and Y (the sum of
// the samples of all laws of ZT) for Npixel points on X0 ... X1.
void Val();

// Sample mean E0 and standard deviation Ex (divisor Npixel) of Y.
void GetE();

// Histogram of Y in NN intervals from the smallest sample, scaled as a
// density: GA holds the left edges, G the heights.
void GetGist();

}  // namespace lq8
