// PNG through libpng's simplified API: RGB as 8-bit RGB, indexed bitmaps as
// colour-mapped (palette) images that keep their indices. The native
// encoder and the reader.
#include "platform/gfx/png.h"

#include <png.h>
#include <sys/stat.h>

#include <cstring>
#include <vector>

namespace gfx {

namespace {

// Whether the width and height a file states can be true: no side beyond
// the largest screen, and no more rows than its compressed data can give
// (each row is at least a filter byte and one bit per pixel; deflate expands
// by at most 1032 : 1). Checked before the pixels are allocated, so a small
// file cannot claim gigabytes.
bool PlausibleSize(const png_image& image, const std::string& path) {
    constexpr png_uint_32 kMaxSide = 16384;
    if (image.width > kMaxSide || image.height > kMaxSide) return false;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    const double raw = double(image.height) * (1.0 + double(image.width) / 8.0);
    return raw <= 1032.0 * double(st.st_size) + 65536.0;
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
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return fail(std::string("cannot read PNG (") + image.message + ")");
    if (!PlausibleSize(image, path))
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
