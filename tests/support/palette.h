// Colours the tests look for on the programs' screens.
#pragma once

#include "platform/gfx/bitmap.h"

namespace lqtest {

// Indices of the 16-colour palette, as the full-screen program and the
// graphics layer draw with them.
namespace ega {
enum : int {
    BLACK = 0,
    BLUE = 1,
    GREEN = 2,
    CYAN = 3,
    RED = 4,
    MAGENTA = 5,
    BROWN = 6,
    LIGHTGRAY = 7,
    DARKGRAY = 8,
    LIGHTBLUE = 9,
    LIGHTGREEN = 10,
    LIGHTCYAN = 11,
    LIGHTRED = 12,
    LIGHTMAGENTA = 13,
    YELLOW = 14,
    WHITE = 15
};
}  // namespace ega

// Colours of the windowed screens as 0xRRGGBB.
namespace rgb {
constexpr gfx::Rgb kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0xFF0000, kLime = 0x00FF00,
                   kBlue = 0x0000FF, kGreen = 0x008000, kMagenta = 0xFF00FF, kNavy = 0x000080,
                   kSilver = 0xC0C0C0, kGray = 0x808080;
}  // namespace rgb

}  // namespace lqtest
