// Number labels of the plot axes of LQ_8.
#pragma once

#include <cstdint>

namespace lq_8 {

// Labels "%5.2f" in LIGHTGRAY along the strip below a plot at a quarter,
// half and three quarters of its width (only two when the strip is narrower
// than 30 text columns), and the multiplier "*10^XI" ending at X2. XS, X0
// and XI are the span, start and exponent of the axis. The strip is not
// cleared.
void PutNumX(int X1, int Y1, int X2, int Y2, int8_t XS, float X0, int XI);

// The strip left of a plot filled in BLUE, the labels "%5.2f" in LIGHTGRAY at
// the inner lines of the grid of PutRazmY, and "*10^YI" at its top.
void PutNumY(int X1, int Y1, int X2, int Y2, int8_t YS, float Y0, int YI);

}  // namespace lq_8
