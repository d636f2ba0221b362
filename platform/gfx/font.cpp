#include "platform/gfx/font.h"

#include "platform/util/utf8.h"

namespace gfx {

namespace {

// Text is decoded into one buffer per thread, so that measuring and drawing
// a string allocates nothing once the buffer has grown.
std::u32string& Scratch(std::string_view utf8) {
    thread_local std::u32string buffer;
    util::utf8::DecodeInto(utf8, buffer);
    return buffer;
}

}  // namespace

int Face::TextWidth(std::string_view utf8) const {
    return TextWidth(Scratch(utf8));
}

int Face::Draw(Painter& p, Point at, std::string_view utf8, Color c, const TextOptions& opt) const {
    return Draw(p, at, Scratch(utf8), c, opt);
}

}  // namespace gfx
