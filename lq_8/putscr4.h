// The amplitude spectrum screen in the lower half.
#pragma once

namespace lq_8 {

// The amplitude of bin k of the forward transform held in Y (real parts)
// and S (imaginary parts): sqrt((qY[k])^2 + (qS[k])^2) with
// q = 2 / (Npixel (X1 - X0)), half of that for bin 0, so that a harmonic of
// amplitude Um on a bin shows as Um and the constant part as its value.
float Amplitude(int k);

// The spectrum of bins 0 ... Npixel/2 - 1 up to the frequency Fv, with the
// amplitude scale (SS, _0S = 0, IS, MS) and the frequency scale (SF, _0F = 0,
// IF, MF). Returns 1 when every bin was drawn, 0 when the frequency axis
// ended first (the curve is then cut at the plot's right edge).
int PutScr4();

}  // namespace lq_8
