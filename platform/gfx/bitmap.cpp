/*
 * Keeps pixels in one of two vectors, chosen by the format, with the other left empty. Resize sets
 * width, height and storage together, which the row arithmetic relies on. Palette indices turn
 * into colours only in ColorAt.
 */
#include "platform/gfx/bitmap.h"

#include <algorithm>
#include <cstring>

namespace gfx {

Rect Rect::Intersect(const Rect& o) const {
    Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
           std::min(bottom, o.bottom)};
    // Spans 0..4 and 6..9 give left 6, right 4; such results all become one zero rectangle, so
    // they compare equal.
    if (r.Empty()) return {0, 0, 0, 0};
    return r;
}

const Palette& StandardPalette() {
    static const Palette p = {
        0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
        0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
    };
    return p;
}

Bitmap::Bitmap(int width, int height, PixelFormat format, Color fill) : format_(format) {
    Resize(width, height, fill);
}

void Bitmap::Resize(int width, int height, Color fill) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // Widened before multiplying: 65536 by 65536 would overflow int.
    size_t n = size_t(width_) * size_t(height_);
    if (format_ == PixelFormat::Rgb) {
        idx_.clear();
        rgb_.assign(n, fill & 0xFFFFFFu);
    } else {
        rgb_.clear();
        idx_.assign(n, uint8_t(fill));
    }
}

void Bitmap::Fill(Color c) {
    if (format_ == PixelFormat::Rgb)
        std::fill(rgb_.begin(), rgb_.end(), c & 0xFFFFFFu);
    else
        std::memset(idx_.data(), int(uint8_t(c)), idx_.size());
}

Rgb Bitmap::ColorAt(int x, int y) const {
    if (format_ == PixelFormat::Rgb) return row32(y)[x];
    // Set stores a full byte, so the mask keeps the index within 16 entries: 0x1F reads entry 15.
    return palette_[row8(y)[x] & 15u];
}

bool operator==(const Bitmap& a, const Bitmap& b) {
    if (a.width_ != b.width_ || a.height_ != b.height_ || a.format_ != b.format_) return false;
    if (a.format_ == PixelFormat::Indexed && a.palette_ != b.palette_) return false;
    return a.rgb_ == b.rgb_ && a.idx_ == b.idx_;
}

}  // namespace gfx
