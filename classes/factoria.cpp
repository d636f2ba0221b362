/*
 * Multiplies up from 1, wrapping every product to 16 bits: 8! gives -25216.
 */
#include "classes/factoria.h"

#include "platform/util/convert.h"

namespace classes {

int16_t factorial(int16_t x) {
    int16_t r = 1;
    for (int i = 1; i <= x; ++i) r = util::Wrap16(static_cast<long long>(r) * i);
    return r;
}

}  // namespace classes
