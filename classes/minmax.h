// Range scan of a sample array.
#pragma once

#include <cstdint>

namespace classes {

// Sets min and max to the smallest and largest of the first N values of Y.
// An empty range (all values equal) is widened by 0.001 on each side, so that
// callers never divide by a zero range. N < 1 scans nothing and yields the
// widened range around 0. Always returns 0.
int16_t GetMinMax(const float* Y, float& min, float& max, int N);

}  // namespace classes
