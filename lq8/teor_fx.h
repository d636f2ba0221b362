// Theoretical densities of the laws and of their sum.
#pragma once

#include <cstdint>

#include "classes/factoria.h"
#include "classes/pow.h"

namespace lq8 {

using classes::factorial;
using classes::Pow;

// Density of the law at table position nPos, evaluated at x. The discrete
// laws (Poisson, the telegraph signals) are drawn as spikes one grid step
// wide whose area equals the probability of their value, so that they can be
// convolved into the sum and compared with the histogram.
float TeorPlotnost(float x, int16_t nPos);

// Density of the sum of all laws of ZT on the grid TZSX (Npixel points from
// Y0, step dt = (Y1 - Y0) / Npixel) into TZSY, by repeated circular
// convolution through the transform. Returns 0. The sum depends only on the
// point count, Y0, Y1 and the laws' kinds and parameters: while those stay
// the same, a call gives the remembered result of the last one.
int TeorZakSum();
// Drops the remembered sum, so that the next call forms it anew.
void ForgetTeorZakSum();

}  // namespace lq8
