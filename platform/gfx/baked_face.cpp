// Text from glyphs rendered at build time: a look-up of the code point in the
// baked table (straight for Latin, Greek and Cyrillic, by halving beyond),
// then the mask drawn as the TrueType face draws its own.
#include <algorithm>

#include "platform/gfx/font.h"

namespace gfx {

BakedFace::BakedFace(const baked::FaceData& data) : data_(data), direct_(kDirect, -1) {
    for (size_t i = 0; i < data.glyph_count; ++i) {
        const char32_t c = data.glyphs[i].code;
        if (c < kDirect) direct_[c] = int16_t(i);
    }
    SetMetrics(data.line_height, data.ascent, data.average);
}

const baked::Glyph* BakedFace::Find(char32_t c) const {
    if (c < kDirect) {
        const int i = direct_[c];
        return i < 0 ? nullptr : &data_.glyphs[i];
    }
    const baked::Glyph* end = data_.glyphs + data_.glyph_count;
    const baked::Glyph* it = std::lower_bound(
        data_.glyphs, end, c, [](const baked::Glyph& g, char32_t v) { return g.code < v; });
    return it != end && it->code == c ? it : nullptr;
}

MaskGlyph BakedFace::Mask(const baked::Glyph& g) const {
    return {.advance = g.advance,
            .left = g.left,
            .top = g.top,
            .width = g.width,
            .rows = g.rows,
            .pitch = g.pitch,
            .bits = g.rows > 0 ? data_.bits + g.offset : nullptr};
}

MaskGlyph BakedFace::Glyph(char32_t c) const {
    const baked::Glyph* g = Find(c);
    return Mask(g ? *g : data_.missing);
}

std::vector<char32_t> BakedFace::CodePoints() const {
    std::vector<char32_t> codes;
    codes.reserve(data_.glyph_count);
    for (size_t i = 0; i < data_.glyph_count; ++i) codes.push_back(data_.glyphs[i].code);
    return codes;
}

}  // namespace gfx
