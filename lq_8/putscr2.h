// The realisation screen: the curve of Y with its statistics line and the
// mean, in the band from y0 + DY_ to y0 + 12 DY_.
#pragma once

#include <string>

namespace lq_8 {

// The statistics line above the curve: the mean E0 and the deviation Ex.
std::string StatisticsLine();

// y0 = 0 for the upper half, LowerHalf() for the lower one. Chooses the
// time scale (SX, _0X, IX, MX) and the value scale (SY, _0Y, IY, MY) that
// the histogram reuses. Returns 1.
int PutScr2(int y0);

}  // namespace lq_8
