/*
 * Raises a float to a small integer power, one factor per pass.
 */
#include "classes/pow.h"

namespace classes {

float Pow(float u, int16_t i) {
    float r = 1.0f;
    for (int n = 1; n <= i; ++n) r = r * u;
    return r;
}

}  // namespace classes
