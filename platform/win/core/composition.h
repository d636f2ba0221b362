// What composing the screen from the windows' stores keeps between calls.
#pragma once

#include <cstdint>

#include "platform/win/core/region.h"

namespace win {

struct Composition {
    Region screenDirty;        // screen pixels to compose again
    uint64_t layoutEpoch = 1;  // changes whenever what covers which window changes
};

}  // namespace win
