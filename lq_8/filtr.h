// The ideal filter screen of LQ_8 and the arithmetic behind it: marker
// columns on the spectrum plot become bin numbers, and the bins outside the
// pass band are cleared.
#pragma once

#include <cstdint>

namespace lq_8 {

// The bin under marker column x of the spectrum plot, whose 70 columns of
// width dx from 8 * dx span SF * MF Hz starting at _0F * MF:
// f = (x - 8 dx) * SF * MF / (70 dx) + _0F * MF, k = f * (X1 - X0) truncated
// toward zero and limited to 0 ... Npixel / 2.
int16_t MarkerBin(int x, int dx);

// Clears Y[j] and S[j] for j in [0, k0), [k1, Npixel - k1) and
// [Npixel - k0, Npixel): the bins k0 ... k1 - 1 and their mirror images
// Npixel - k1 ... Npixel - k0 - 1 pass.
void CutBand(int16_t k0, int16_t k1);

// The filter screen: the realisation above, its amplitude spectrum below,
// two markers for the band and the keys that move them; F6 filters and
// shows the result, Esc and F10 leave with the realisation unchanged.
// Returns 0.
int Filtr();

}  // namespace lq_8
