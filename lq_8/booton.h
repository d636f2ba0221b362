// The bevelled button panel of LQ_8.
#pragma once

namespace lq_8 {

// A LIGHTGRAY panel outlined in BLACK with a 2-pixel bevel: raised (light
// edges top and left) when `Off` is non-zero, pressed when it is zero. Uses
// the current line style unchanged; leaves the fill colour LIGHTGRAY.
void Booton(int X1, int Y1, int X2, int Y2, int Off);

}  // namespace lq_8
