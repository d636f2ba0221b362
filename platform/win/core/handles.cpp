// The process-wide serial of made handles.
#include "platform/win/core/handles.h"

namespace win {

uint64_t NextHandleSerial() {
    static uint64_t next = kFirstHandleSerial;
    return next++;
}

}  // namespace win
