// The histogram of the realisation, as a probability density per interval.
#pragma once

namespace lq_8 {

// G[b] for b = 0 ... NN - 1: the share of the samples of Y in interval b of
// Y0 ... Y1 (width dt = (Y1 - Y0) / NN), divided by dt. The interval number
// is (Y[j] - Y0) / dt truncated toward zero, so samples just below Y0 count
// in interval 0; samples at or below Y0 - dt or at or above Y1 are left out.
void GetGist();

}  // namespace lq_8
