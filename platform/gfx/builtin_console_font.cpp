// The console font built into the graphics program, embedded for this build
// (the generated console_font_data.cpp).
#include "platform/gfx/baked.h"
#include "platform/gfx/font.h"

namespace gfx {

std::unique_ptr<PsfFont> PsfFont::Open(std::string* error) {
    return FromBytes(baked::kConsoleFont, baked::kConsoleFontSize, error);
}

}  // namespace gfx
