// The 8x8 console font: PSF1 (magic 36 04), mode bit 0 = 512 glyphs, bit 1 =
// a Unicode table follows the glyphs. The table has, for each glyph in order,
// little-endian 16-bit code points ending with FFFF; FFFE starts a sequence
// of combining characters, which a single code point never matches.
#include <algorithm>

#include "platform/gfx/font.h"

namespace gfx {

std::string PsfFont::DefaultPath() {
    return "/usr/share/consolefonts/FullCyrSlav-VGA8.psf.gz";
}

std::unique_ptr<PsfFont> PsfFont::FromBytes(const uint8_t* data, size_t size, std::string* error) {
    auto fail = [&](const std::string& what) -> std::unique_ptr<PsfFont> {
        if (error) *error = what;
        return nullptr;
    };
    if (size < 4 || data[0] != 0x36 || data[1] != 0x04) return fail("not a PSF1 font");
    const int mode = data[2];
    const int height = data[3];
    const size_t count = (mode & 1) ? 512 : 256;
    if (height <= 0 || size < 4 + count * size_t(height)) return fail("truncated font");

    std::unique_ptr<PsfFont> font(new PsfFont);
    font->height_ = height;
    font->glyphs_.assign(data + 4, data + 4 + std::ptrdiff_t(count) * height);
    if (mode & 2) {
        size_t pos = 4 + count * size_t(height);
        for (size_t g = 0; g < count && pos + 1 < size; ++g) {
            bool in_sequence = false;
            while (pos + 1 < size) {
                const unsigned v = unsigned(data[pos]) | (unsigned(data[pos + 1]) << 8);
                pos += 2;
                if (v == 0xFFFF) break;
                if (v == 0xFFFE)
                    in_sequence = true;
                else if (!in_sequence)
                    font->unicode_.push_back({char32_t(v), int(g)});
            }
        }
    } else {
        for (size_t g = 0; g < count; ++g) font->unicode_.push_back({char32_t(g), int(g)});
    }
    // Sorted by code point; of two glyphs for one code point the first wins.
    std::stable_sort(font->unicode_.begin(), font->unicode_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    font->unicode_.erase(
        std::unique(font->unicode_.begin(), font->unicode_.end(),
                    [](const auto& a, const auto& b) { return a.first == b.first; }),
        font->unicode_.end());
    // Straight look-up for the code points of text in Latin and Cyrillic.
    font->direct_.assign(kDirect, -1);
    for (const auto& [cp, g] : font->unicode_)
        if (cp < kDirect) font->direct_[cp] = int16_t(g);
    // The replacement glyph: a hollow box inset by one pixel, unlike any letter.
    // A font one row high has no inside: its box is that one row.
    font->replacement_.assign(size_t(height), 0);
    for (int y = 1; y < height - 1; ++y) font->replacement_[size_t(y)] = 0x42;
    font->replacement_[height > 1 ? 1 : 0] = 0x7E;
    if (height > 2) font->replacement_[size_t(height - 2)] = 0x7E;
    return font;
}

int PsfFont::GlyphIndex(char32_t c) const {
    if (c < kDirect) return direct_[c];
    auto it = std::lower_bound(unicode_.begin(), unicode_.end(), c,
                               [](const auto& e, char32_t v) { return e.first < v; });
    if (it == unicode_.end() || it->first != c) return -1;
    return it->second;
}

bool PsfFont::HasGlyph(char32_t c) const {
    return GlyphIndex(c) >= 0;
}

const uint8_t* PsfFont::Glyph(char32_t c) const {
    const int g = GlyphIndex(c);
    if (g < 0) return replacement_.data();
    return glyphs_.data() + size_t(g) * size_t(height_);
}

int PsfFont::TextWidth(std::u32string_view text) const {
    return 8 * int(text.size());
}

int PsfFont::Draw(Painter& p, Point at, std::u32string_view text, Color c,
                  const TextOptions& opt) const {
    const int scale = std::max(opt.scale, 1);
    const int cell = 8 * scale;
    const int n = int(text.size());
    const int advance = cell * n;
    const int line = height_ * scale;
    if (opt.background) {
        if (opt.vertical)
            p.FillRect({at.x, at.y, at.x + line, at.y + advance}, *opt.background);
        else
            p.FillRect({at.x, at.y, at.x + advance, at.y + line}, *opt.background);
    }
    if (scale == 1 && !opt.vertical) {
        const uint8_t* run[64];
        for (int k = 0; k < n; k += 64) {
            const int m = std::min(64, n - k);
            for (int j = 0; j < m; ++j) run[j] = Glyph(text[size_t(k + j)]);
            p.BlitGlyphs8(run, m, height_, {at.x + 8 * k, at.y}, c);
        }
        return advance;
    }
    // Magnified or rotated: build each glyph's mask, then blit it.
    const int w = opt.vertical ? line : cell, h = opt.vertical ? cell : line;
    const int stride = (w + 7) / 8;
    std::vector<uint8_t> mask(size_t(stride) * size_t(h));
    for (int k = 0; k < n; ++k) {
        const uint8_t* g = Glyph(text[size_t(k)]);
        std::fill(mask.begin(), mask.end(), 0);
        for (int gy = 0; gy < height_; ++gy)
            for (int gx = 0; gx < 8; ++gx) {
                if (!((g[gy] >> (7 - gx)) & 1)) continue;
                // Rotating anticlockwise: the glyph's right side turns to the top.
                const int ux = opt.vertical ? gy : gx, uy = opt.vertical ? 7 - gx : gy;
                for (int sy = 0; sy < scale; ++sy)
                    for (int sx = 0; sx < scale; ++sx) {
                        const int x = ux * scale + sx, y = uy * scale + sy;
                        mask[size_t(y) * size_t(stride) + size_t(x / 8)] |=
                            uint8_t(0x80 >> (x % 8));
                    }
            }
        // Vertical text runs upwards: the first character is at the bottom.
        const Point pos =
            opt.vertical ? Point{at.x, at.y + (n - 1 - k) * cell} : Point{at.x + k * cell, at.y};
        p.BlitMono({mask.data(), w, h, stride}, pos, c);
    }
    return advance;
}

}  // namespace gfx
