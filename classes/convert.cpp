#include "classes/convert.h"

#include <cmath>

namespace classes {

int16_t ToInt16(double value) {
    // The range check runs on the truncated value so that -32768.9 still fits.
    if (!std::isfinite(value)) return INT16_MIN;
    const double truncated = std::trunc(value);
    if (truncated < INT16_MIN || truncated > INT16_MAX) return INT16_MIN;
    return static_cast<int16_t>(truncated);
}

int32_t ToInt32(double value) {
    if (!std::isfinite(value)) return INT32_MIN;
    const double truncated = std::trunc(value);
    if (truncated < INT32_MIN || truncated > INT32_MAX) return INT32_MIN;
    return static_cast<int32_t>(truncated);
}

}  // namespace classes
