/*
 * Clips samples in place and marks the signal converted even if none changed.
 */
#include "lq8/ogran.h"

#include "lq8/vars.h"

namespace lq8 {

int CalcOgran(float* y, int n, int kind, float lower, float upper) {
    const bool clipUpper = kind == kOgranMax || kind == kOgranBoth;
    const bool clipLower = kind == kOgranMin || kind == kOgranBoth;
    for (int i = 0; i < n; ++i) {
        // With lower 2 and upper 1, kOgranBoth turns 5 into 1 and then 2.
        if (clipUpper && y[i] > upper) y[i] = upper;
        if (clipLower && y[i] < lower) y[i] = lower;
    }
    IsSignalConverted = 1;
    return 0;
}

}  // namespace lq8
