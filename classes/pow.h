// Integer power of a float.
#pragma once

#include <cstdint>

namespace classes {

// u to the power i by repeated single-precision multiplication; 1 for i <= 0.
float Pow(float u, int16_t i);

}  // namespace classes
