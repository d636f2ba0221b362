// The process-wide serial of made handles.
#include "platform/win/core/handles.h"

#include <cstdio>
#include <cstdlib>

namespace win {

uint64_t NextHandleSerial() {
    static uint64_t next = BuildHandleLayout::kFirstSerial;
    if (next > BuildHandleLayout::kLastSerial) {
        // Never reached in practice (the browser build runs out after 2^32
        // handles): giving a value twice would let a stale handle through.
        std::fprintf(stderr, "no handle values left in this run\n");
        std::abort();
    }
    return next++;
}

}  // namespace win
