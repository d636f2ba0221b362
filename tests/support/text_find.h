// Finding a text on a screenshot of the windowed screens.
#pragma once

#include <optional>
#include <string>

#include "platform/gfx/bitmap.h"

namespace lqtest {

// Whether TEXT, drawn in the system font, stands in REGION of the shot with
// all its glyph pixels in COLOUR and most pixels between them in another
// colour; where it was found.
std::optional<gfx::Point> FindText(const gfx::Bitmap& shot, const std::string& text,
                                   gfx::Rgb colour, const gfx::Rect& region);
// Width of TEXT in the system font, in pixels.
int TextWidth(const std::string& text);

inline bool HasText(const gfx::Bitmap& shot, const std::string& text, gfx::Rgb colour,
                    const gfx::Rect& region) {
    return FindText(shot, text, colour, region).has_value();
}

}  // namespace lqtest
