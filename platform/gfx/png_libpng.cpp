// PNG through libpng's simplified API: RGB as 8-bit RGB, indexed bitmaps as
// colour-mapped (palette) images that keep their indices. The native
// encoder and the reader.
#include "platform/gfx/png.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace gfx {

namespace {

// Whether the width and height a file states can be true: no side beyond
// the largest screen, and no more rows than its compressed data can give
// (each row is at least a filter byte and one bit per pixel; deflate expands
// by at most 1032 : 1). Checked before the pixels are allocated, so a small
// file cannot claim gigabytes.
bool PlausibleSize(const png_image& image, size_t fileBytes) {
    constexpr png_uint_32 kMaxSide = 16384;
    if (image.width > kMaxSide || image.height > kMaxSide) return false;
    const double raw = double(image.height) * (1.0 + double(image.width) / 8.0);
    return raw <= 1032.0 * double(fileBytes) + 65536.0;
}

// Whether every chunk up to IEND is no longer than what the file has left
// after its length and type: libpng takes memory for a chunk as its length
// says before it finds the data missing, so a damaged length of a small
// file would ask for gigabytes.
bool ChunksFit(const std::vector<uint8_t>& bytes) {
    size_t at = 8;  // past the signature
    while (at + 8 <= bytes.size()) {
        const uint32_t length = uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 |
                                uint32_t(bytes[at + 2]) << 8 | uint32_t(bytes[at + 3]);
        if (length > bytes.size() - at - 8) return false;
        if (std::memcmp(&bytes[at + 4], "IEND", 4) == 0) return true;
        at += 12 + size_t(length);
    }
    return true;  // cut short: libpng says so
}

// The bytes of a file; false when it cannot be read.
bool ReadBytes(const std::string& path, std::vector<uint8_t>* bytes) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    uint8_t buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes->insert(bytes->end(), buffer, buffer + n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

}  // namespace

std::vector<uint8_t> EncodePng(const Bitmap& bitmap, std::string* error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(bitmap.width());
    image.height = png_uint_32(bitmap.height());
    std::vector<uint8_t> pixels;
    std::vector<uint8_t> colormap;
    if (bitmap.indexed()) {
        image.format = PNG_FORMAT_RGB_COLORMAP;
        image.colormap_entries = 16;
        for (Rgb c : bitmap.palette()) {
            colormap.push_back(uint8_t(RedOf(c)));
            colormap.push_back(uint8_t(GreenOf(c)));
            colormap.push_back(uint8_t(BlueOf(c)));
        }
        pixels.resize(bitmap.size_bytes());
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x)
                pixels[size_t(y) * size_t(bitmap.width()) + size_t(x)] = bitmap.row8(y)[x] & 15u;
    } else {
        image.format = PNG_FORMAT_RGB;
        pixels.reserve(size_t(bitmap.width()) * size_t(bitmap.height()) * 3);
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x) {
                const Rgb c = bitmap.row32(y)[x];
                pixels.push_back(uint8_t(RedOf(c)));
                pixels.push_back(uint8_t(GreenOf(c)));
                pixels.push_back(uint8_t(BlueOf(c)));
            }
    }
    const void* map = colormap.empty() ? nullptr : colormap.data();
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<uint8_t> out(size);
    const bool written =
        png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, map);
    if (!written) {
        if (error) *error = std::string("cannot write PNG (") + image.message + ")";
        out.clear();
    } else {
        out.resize(size);
    }
    png_image_free(&image);
    return out;
}

std::optional<Bitmap> ReadPng(const std::string& path, std::string* error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    auto fail = [&](const std::string& what) -> std::optional<Bitmap> {
        if (error) *error = path + ": " + what;
        png_image_free(&image);
        return std::nullopt;
    };
    std::vector<uint8_t> bytes;
    if (!ReadBytes(path, &bytes)) return fail("cannot read the file");
    if (!ChunksFit(bytes)) return fail("a chunk is stated longer than the file");
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return fail(std::string("cannot read PNG (") + image.message + ")");
    if (!PlausibleSize(image, bytes.size()))
        return fail("the picture's stated size is larger than its data can hold");
    const int w = int(image.width), h = int(image.height);
    if ((image.format & PNG_FORMAT_FLAG_COLORMAP) && image.colormap_entries <= 16) {
        image.format = PNG_FORMAT_RGB_COLORMAP;
        std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
        std::vector<uint8_t> colormap(PNG_IMAGE_COLORMAP_SIZE(image));
        if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, colormap.data()))
            return fail(std::string("cannot read PNG (") + image.message + ")");
        Bitmap out(w, h, PixelFormat::Indexed);
        Palette pal{};
        for (size_t i = 0; i < image.colormap_entries && i < 16; ++i)
            pal[i] = MakeRgb(colormap[3 * i], colormap[3 * i + 1], colormap[3 * i + 2]);
        out.SetPalette(pal);
        for (int y = 0; y < h; ++y)
            std::memcpy(out.row8(y), pixels.data() + size_t(y) * size_t(w), size_t(w));
        return out;
    }
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        return fail(std::string("cannot read PNG (") + image.message + ")");
    Bitmap out(w, h, PixelFormat::Rgb);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = pixels.data() + (size_t(y) * size_t(w) + size_t(x)) * 3;
            out.row32(y)[x] = MakeRgb(p[0], p[1], p[2]);
        }
    return out;
}

}  // namespace gfx
