// A text line centred and clipped in a rectangle.
#pragma once

namespace lq_8 {

// Draws `St` (UTF-8; measured in characters) in `Color`, centred in the
// rectangle (started at its left edge when wider) and cut at its right edge.
// Leaves the viewport at the whole screen with clipping on.
void Put_St(int X1, int Y1, int X2, int Y2, const char* St, int Color);

}  // namespace lq_8
