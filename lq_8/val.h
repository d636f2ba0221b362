// The generator of realisations and the sample statistics of LQ_8.
#pragma once

namespace lq_8 {

// Fills Y[0 ... Npixel - 1] with a new realisation: sample by sample the sum
// of the laws of the table, row by row, each drawing its own variates. The
// phase of the harmonic laws is drawn once per realisation, before the first
// sample.
void Val();

// E0 = sum of Y[j] / Npixel; Ex = square root of the sum of
// (Y[j] - E0)^2 / Npixel (each term divided, then summed).
void GetE();

}  // namespace lq_8
