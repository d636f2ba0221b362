// Bitmaps of the raster core: 32-bit RGB pixels or 8-bit colour indices.
//
//   gfx::Bitmap screen(1024, 768, gfx::PixelFormat::Rgb, gfx::kWhite);
//   gfx::Bitmap ega(640, 350, gfx::PixelFormat::Indexed);   // standard 16-colour palette
//   screen.Set(10, 20, gfx::MakeRgb(255, 0, 0));
//   gfx::Rgb shown = ega.ColorAt(3, 4);                     // index resolved through the palette
//
// A pixel value is a `Color`: 0x00RRGGBB for an RGB bitmap, a palette index
// (0..15) for an indexed one. Rows are stored top to bottom without padding.
// Get/Set do not check bounds; use Contains() or a Painter, which clips.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gfx {

using Color = uint32_t;  // RGB value or palette index, by the bitmap's format
using Rgb = uint32_t;    // 0x00RRGGBB

constexpr Rgb MakeRgb(unsigned r, unsigned g, unsigned b) {
    return ((r & 0xFFu) << 16) | ((g & 0xFFu) << 8) | (b & 0xFFu);
}
constexpr unsigned RedOf(Rgb c) {
    return (c >> 16) & 0xFFu;
}
constexpr unsigned GreenOf(Rgb c) {
    return (c >> 8) & 0xFFu;
}
constexpr unsigned BlueOf(Rgb c) {
    return c & 0xFFu;
}

constexpr Rgb kBlack = 0x000000;
constexpr Rgb kWhite = 0xFFFFFF;

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// Half-open rectangle: pixels left <= x < right, top <= y < bottom.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Empty() const { return right <= left || bottom <= top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    Rect Intersect(const Rect& o) const;
    Rect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

enum class PixelFormat { Rgb, Indexed };

// The palette of the 16-colour graphics modes (EGA/VGA defaults):
// 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey,
// 8 dark grey, 9 light blue, 10 light green, 11 light cyan, 12 light red,
// 13 light magenta, 14 yellow, 15 white.
using Palette = std::array<Rgb, 16>;
const Palette& StandardPalette();

class Bitmap {
  public:
    Bitmap() = default;
    Bitmap(int width, int height, PixelFormat format, Color fill = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    PixelFormat format() const { return format_; }
    bool indexed() const { return format_ == PixelFormat::Indexed; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    Rect bounds() const { return {0, 0, width_, height_}; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Bytes per pixel: 4 for RGB, 1 for indexed.
    int bytes_per_pixel() const { return format_ == PixelFormat::Rgb ? 4 : 1; }
    // Raw rows. row32 only for RGB bitmaps, row8 only for indexed ones.
    uint32_t* row32(int y) { return rgb_.data() + size_t(y) * size_t(width_); }
    const uint32_t* row32(int y) const { return rgb_.data() + size_t(y) * size_t(width_); }
    uint8_t* row8(int y) { return idx_.data() + size_t(y) * size_t(width_); }
    const uint8_t* row8(int y) const { return idx_.data() + size_t(y) * size_t(width_); }
    // Start of the pixel storage and its size in bytes (for memset-style work).
    void* data() {
        return format_ == PixelFormat::Rgb ? static_cast<void*>(rgb_.data()) : idx_.data();
    }
    const void* data() const {
        return format_ == PixelFormat::Rgb ? static_cast<const void*>(rgb_.data()) : idx_.data();
    }
    size_t size_bytes() const {
        return size_t(width_) * size_t(height_) * size_t(bytes_per_pixel());
    }

    Color Get(int x, int y) const { return format_ == PixelFormat::Rgb ? row32(y)[x] : row8(y)[x]; }
    void Set(int x, int y, Color c) {
        if (format_ == PixelFormat::Rgb)
            row32(y)[x] = c & 0xFFFFFFu;
        else
            row8(y)[x] = uint8_t(c);
    }
    // The RGB colour shown for a pixel (through the palette for indexed bitmaps).
    Rgb ColorAt(int x, int y) const;

    void Fill(Color c);
    // New size; the contents are reset to `fill`.
    void Resize(int width, int height, Color fill = 0);

    // Palette of an indexed bitmap (the standard palette at construction).
    const Palette& palette() const { return palette_; }
    void SetPalette(const Palette& p) { palette_ = p; }
    void SetPaletteEntry(int index, Rgb c) { palette_[size_t(index) & 15u] = c & 0xFFFFFFu; }

    friend bool operator==(const Bitmap& a, const Bitmap& b);

  private:
    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::Rgb;
    std::vector<uint32_t> rgb_;
    std::vector<uint8_t> idx_;
    Palette palette_ = StandardPalette();
};

}  // namespace gfx
