// The transformer selection (F7 on the main screen) and its actions.
#pragma once

#include <cstdint>

namespace lq_8 {

// The row of the transformer list chosen last (0 ... 5).
extern uint8_t TypeUnit;

// The selection on the transformer list of the lower half: Up and Down
// move the band (rows 0 ... 5), Enter runs the row's transformer, Esc and
// F10 leave. The caller draws the main screen anew. Returns 1.
int NewUnit();

// The limiter: every sample of Y below 0 becomes 0.
void Limit();

}  // namespace lq_8
