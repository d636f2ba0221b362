// Bitmaps as small pictures for pixel-exact comparisons in tests.
#pragma once

#include <string>

#include "platform/gfx/bitmap.h"

namespace lqtest {

// One text row per bitmap row, '\n' after each: '#' where the pixel equals
// `on`, '.' elsewhere.
std::string Picture(const gfx::Bitmap& b, gfx::Color on);
// Same, with one hex digit per pixel (indexed bitmaps).
std::string Digits(const gfx::Bitmap& b);
// Joins rows into a picture: Rows({"#.", ".#"}) == "#.\n.#\n".
std::string Rows(std::initializer_list<const char*> rows);

}  // namespace lqtest
