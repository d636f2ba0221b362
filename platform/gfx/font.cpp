/*
 * Measures and draws strings by adding up glyph advances. The UTF-8 overloads decode into a
 * per-thread buffer and hand it to the char32_t versions; the mask Draw moves a pen along the
 * baseline and blits each glyph. Metrics stay zero until SetMetrics is called.
 */
#include "platform/gfx/font.h"

#include "platform/util/utf8.h"

namespace gfx {

namespace {

// Text is decoded into one buffer per thread, so that measuring and drawing
// a string allocates nothing once the buffer has grown.
std::u32string& Scratch(std::string_view utf8) {
    // The next call on this thread overwrites the text, so use a result before decoding again.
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

void MaskFace::SetMetrics(int line_height, int ascent, int average) {
    line_height_ = line_height;
    ascent_ = ascent;
    average_ = average;
}

int MaskFace::MeasureAverage() const {
    int sum = 0;
    for (char32_t c = U'A'; c <= U'Z'; ++c) sum += CharWidth(c) + CharWidth(c + 32);
    // Adding 26, half the divisor, rounds to nearest: a sum of 390 gives 416 / 52 = 8.
    return (sum + 26) / 52;
}

int MaskFace::TextWidth(std::u32string_view text) const {
    int w = 0;
    for (char32_t c : text) w += Glyph(c).advance;
    return w;
}

int MaskFace::Draw(Painter& p, Point at, std::u32string_view text, Color c,
                   const TextOptions& opt) const {
    if (opt.background)
        p.FillRect({at.x, at.y, at.x + TextWidth(text), at.y + line_height_}, *opt.background);
    int x = at.x;
    const int baseline = at.y + ascent_;
    for (char32_t ch : text) {
        const MaskGlyph g = Glyph(ch);
        // A blank glyph has null bits but still advances the pen.
        if (g.bits)
            p.BlitMono({g.bits, g.width, g.rows, g.pitch}, {x + g.left, baseline - g.top}, c);
        x += g.advance;
    }
    return x - at.x;
}

}  // namespace gfx
