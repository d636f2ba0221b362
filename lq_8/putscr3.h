// The histogram screen in the lower half.
#pragma once

namespace lq_8 {

// The bars of G on the value axis of the last realisation plot (PutScr2
// must have run), with the density scale (SG, _0G = 0, IG, MG) and the mean
// as a YELLOW vertical line.
void PutScr3();

}  // namespace lq_8
