// Exponent of a power-of-two point count.
#pragma once

#include <cstdint>

namespace classes {

// m when x = 2^m for m = 0 ... 13; -1 for every other value.
int16_t Log2(int x);

}  // namespace classes
