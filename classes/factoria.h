// Integer factorial in the 16-bit arithmetic of the program.
#pragma once

#include <cstdint>

namespace classes {

// x! with a 16-bit product that keeps the low 16 bits: exact for 0 ... 7,
// wrapped from 8 on; 1 for x <= 0.
int16_t factorial(int16_t x);

}  // namespace classes
