// Saving and restoring screen areas: imagesize, getimage, putimage.
//
// A stored image is laid out as the adapter stored it: the width − 1 and the
// height − 1 as two 16-bit little-endian words, then the pixel rows, each of
// the row size of the mode (four bit planes of (width + 7) / 8 bytes for the
// 16-colour modes, two bits a pixel for the four-colour mode, one bit for
// the two-colour mode), then two spare bytes. Inside a row this layer keeps
// the pixels packed at the mode's bits per pixel, which never needs more than
// the row size.
#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/bgi/device.h"
#include "platform/bgi/graphics.h"

namespace bgi {

using detail::Dev;
using detail::Device;

namespace {

constexpr unsigned kHeader = 4;
constexpr unsigned kTrailer = 2;
constexpr unsigned kTooLarge = 0xFFFF;

int BitsPerPixel() {
    switch (Dev().mode.colors) {
        case 2:
            return 1;
        case 4:
            return 2;
        default:
            return 4;
    }
}

// Bytes of one stored row of `width` pixels.
uint64_t RowBytes(int width) {
    const uint64_t w = unsigned(width);
    switch (Dev().mode.colors) {
        case 2:
            return (w + 7) / 8;
        case 4:
            return (2 * w + 7) / 8;
        default:
            return 4 * ((w + 7) / 8);
    }
}

uint64_t StoredSize(int width, int height) {
    return kHeader + RowBytes(width) * unsigned(height) + kTrailer;
}

}  // namespace

unsigned imagesize(int left, int top, int right, int bottom) {
    const int w = std::abs(right - left) + 1;
    const int h = std::abs(bottom - top) + 1;
    const uint64_t size = StoredSize(w, h);
    return size > kTooLarge ? kTooLarge : unsigned(size);
}

void getimage(int left, int top, int right, int bottom, void* bitmap) {
    if (!detail::Ready() || !bitmap) return;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const int w = right - left + 1;
    const int h = bottom - top + 1;
    if (StoredSize(w, h) > kTooLarge) {
        Dev().result = grError;
        return;
    }
    Device& d = Dev();
    uint8_t* out = static_cast<uint8_t*>(bitmap);
    const uint64_t row_bytes = RowBytes(w);
    std::memset(out, 0, StoredSize(w, h));
    out[0] = uint8_t(w - 1);
    out[1] = uint8_t((w - 1) >> 8);
    out[2] = uint8_t(h - 1);
    out[3] = uint8_t((h - 1) >> 8);
    const int bpp = BitsPerPixel();
    const int per_byte = 8 / bpp;
    const gfx::Bitmap& screen = d.bitmap();
    for (int j = 0; j < h; ++j) {
        uint8_t* row = out + kHeader + row_bytes * unsigned(j);
        const int y = d.view.top + top + j;
        for (int i = 0; i < w; ++i) {
            const int x = d.view.left + left + i;
            const unsigned v =
                screen.Contains(x, y) ? unsigned(screen.Get(x, y)) & unsigned(d.maxcolor()) : 0;
            const int shift = 8 - bpp * (i % per_byte + 1);
            row[i / per_byte] = uint8_t(row[i / per_byte] | (v << shift));
        }
    }
}

void putimage(int left, int top, const void* bitmap, int op) {
    if (!detail::Ready() || !bitmap) return;
    Device& d = Dev();
    const uint8_t* in = static_cast<const uint8_t*>(bitmap);
    const int w = (in[0] | (in[1] << 8)) + 1;
    const int h = (in[2] | (in[3] << 8)) + 1;
    const uint64_t row_bytes = RowBytes(w);
    const int bpp = BitsPerPixel();
    const int per_byte = 8 / bpp;
    const unsigned mask = unsigned(d.maxcolor());
    gfx::Bitmap& screen = d.bitmap();
    gfx::Rect clip = screen.bounds();
    if (d.view.clip)
        clip = clip.Intersect({d.view.left, d.view.top, d.view.right + 1, d.view.bottom + 1});
    for (int j = 0; j < h; ++j) {
        const uint8_t* row = in + kHeader + row_bytes * unsigned(j);
        const int y = d.view.top + top + j;
        for (int i = 0; i < w; ++i) {
            const int x = d.view.left + left + i;
            if (!clip.Contains(x, y)) continue;
            const int shift = 8 - bpp * (i % per_byte + 1);
            const unsigned s = (row[i / per_byte] >> shift) & mask;
            const unsigned dst = unsigned(screen.Get(x, y));
            unsigned v = s;
            switch (op) {
                case XOR_PUT:
                    v = dst ^ s;
                    break;
                case OR_PUT:
                    v = dst | s;
                    break;
                case AND_PUT:
                    v = dst & s;
                    break;
                case NOT_PUT:
                    v = ~s;
                    break;
                default:
                    break;
            }
            screen.Set(x, y, gfx::Color(v & mask));
        }
    }
}

}  // namespace bgi
