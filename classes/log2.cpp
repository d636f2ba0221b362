/*
 * Tests x against each power in turn; 8192 gives 13.
 */
#include "classes/log2.h"

namespace classes {

int16_t Log2(int x) {
    for (int16_t m = 0; m <= 13; ++m)
        if (x == (1 << m)) return m;
    return -1;
}

}  // namespace classes
