/*
 * Finds both extremes in one pass seeded from Y[0], then widens a flat result.
 */
#include "classes/minmax.h"

namespace classes {

int16_t GetMinMax(const float* Y, float& min, float& max, int N) {
    if (N < 1) {
        min = 0.0f;
        max = 0.0f;
    } else {
        min = Y[0];
        max = Y[0];
        for (int i = 0; i < N; ++i) {
            if (Y[i] > max) max = Y[i];
            if (Y[i] < min) min = Y[i];
        }
    }
    // Also catches N < 1, whose zeros become -0.001 and 0.001.
    if (min == max) {
        min = static_cast<float>(double(min) - 0.001);
        max = static_cast<float>(double(max) + 0.001);
    }
    return 0;
}

}  // namespace classes
