// The curve of a sample array, and the movable marker line.
#pragma once

#include <cstdint>

namespace lq_8 {

// The polyline of Y[0..N−1] in `Color`, sample i at time T0 + i·(T1 − T0)/N,
// on the rectangle with the horizontal scale (XS, X0, XI) and the vertical one
// (YS, Y0, YI), cut at the rectangle. Leaves the viewport at the whole
// screen. Returns 1.
int PutGr(int X1, int Y1, int X2, int Y2, const float* Y, float T0, float T1, int N, int8_t XS,
          float X0, int XI, int8_t YS, float Y0, int YI, int Color);

// Toggles a YELLOW vertical line (x, y1)–(x, y2) by exclusive-or: drawn
// twice at the same place it leaves the screen as it was.
void MoveLine(int x, int y1, int y2);

}  // namespace lq_8
