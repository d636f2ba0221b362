// PNG files: RGB and palette images survive a round trip; errors name the file.
#include "platform/gfx/png.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/temp_dir.h"

namespace {

using gfx::Bitmap;
using gfx::PixelFormat;

TEST(Png, RgbRoundTrip) {
    Bitmap bm(7, 5, PixelFormat::Rgb);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) bm.Set(x, y, gfx::MakeRgb(x * 37, y * 51, (x * y * 13) & 255));
    const lqtest::TempDir dir("png");
    const std::string path = dir.File("rgb.png");
    std::string err;
    ASSERT_TRUE(gfx::WritePng(bm, path, &err)) << err;
    auto back = gfx::ReadPng(path, &err);
    ASSERT_TRUE(back) << err;
    EXPECT_EQ(*back, bm);
}

TEST(Png, IndexedKeepsIndicesAndPalette) {
    Bitmap bm(16, 3, PixelFormat::Indexed);
    for (int x = 0; x < 16; ++x) bm.Set(x, x % 3, unsigned(x));
    bm.SetPaletteEntry(6, gfx::MakeRgb(1, 2, 3));
    const lqtest::TempDir dir("png");
    const std::string path = dir.File("indexed.png");
    std::string err;
    ASSERT_TRUE(gfx::WritePng(bm, path, &err)) << err;
    auto back = gfx::ReadPng(path, &err);
    ASSERT_TRUE(back) << err;
    EXPECT_TRUE(back->indexed());
    EXPECT_EQ(*back, bm);
    EXPECT_EQ(back->ColorAt(14, 2), 0xFFFF55u);
}

TEST(Png, ErrorsNameTheFile) {
    Bitmap bm(2, 2, PixelFormat::Rgb);
    std::string err;
    EXPECT_FALSE(gfx::WritePng(bm, "/nonexistent-dir/shot.png", &err));
    EXPECT_NE(err.find("/nonexistent-dir/shot.png"), std::string::npos) << err;
    const lqtest::TempDir dir("png");
    const std::string junk = dir.File("junk.png");
    std::ofstream(junk) << "not a png";
    EXPECT_FALSE(gfx::ReadPng(junk, &err));
    EXPECT_NE(err.find(junk), std::string::npos) << err;
}

// A header that claims a picture far larger than the file's data can hold
// is refused before any pixel is allocated; a plain picture of the largest
// screen's width still reads.
TEST(Png, RefusesASizeItsDataCannotHold) {
    // A PNG file of chunks (with their CRC-32) of an 8-bit RGB header and a
    // few bytes of compressed data.
    auto file = [](uint32_t w, uint32_t h) {
        std::string d = "\x89PNG\r\n\x1a\n";
        auto be = [](std::string& s, uint32_t v) {
            for (int k = 24; k >= 0; k -= 8) s += char((v >> k) & 0xFF);
        };
        auto chunk = [&](const std::string& kind, const std::string& body) {
            be(d, uint32_t(body.size()));
            const std::string all = kind + body;
            uint32_t crc = 0xFFFFFFFFu;
            for (unsigned char c : all) {
                crc ^= c;
                for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
            }
            d += all;
            be(d, ~crc);
        };
        std::string header;
        be(header, w);
        be(header, h);
        header += std::string("\x08\x02\x00\x00\x00", 5);
        chunk("IHDR", header);
        chunk("IDAT", std::string("\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 9));
        chunk("IEND", "");
        return d;
    };
    const lqtest::TempDir folder("png");
    const std::string path = folder.File("claims.png");
    for (auto [w, h] :
         {std::pair{60000u, 60000u}, std::pair{16385u, 1u}, std::pair{16000u, 16000u}}) {
        std::ofstream(path, std::ios::binary) << file(w, h);
        std::string err;
        EXPECT_FALSE(gfx::ReadPng(path, &err)) << w << "x" << h;
        EXPECT_NE(err.find("stated size"), std::string::npos) << err;
    }
    Bitmap wide(16384, 2, PixelFormat::Indexed);
    ASSERT_TRUE(gfx::WritePng(wide, path, nullptr));
    std::string err;
    auto back = gfx::ReadPng(path, &err);
    ASSERT_TRUE(back) << err;
    EXPECT_EQ(*back, wide);
}

// A chunk whose stated length reaches past the end of the file is refused
// before the reader takes memory for it (a damaged length of a small file
// would otherwise ask for gigabytes); the same file with a chunk that fits
// reads.
TEST(Png, RefusesAChunkLongerThanTheFile) {
    const lqtest::TempDir folder("png");
    const std::string path = folder.File("chunk.png");
    ASSERT_TRUE(gfx::WritePng(Bitmap(4, 2, PixelFormat::Rgb), path, nullptr));
    std::string good;
    {
        std::ifstream in(path, std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    const size_t afterHeader = 8 + 25;  // the signature and the IHDR chunk
    for (const uint32_t length : {0x73737373u, 0x7FFFFFFFu, uint32_t(good.size())}) {
        std::string bad = good;
        std::string chunk;
        for (int k = 24; k >= 0; k -= 8) chunk += char((length >> k) & 0xFF);
        chunk += "ssssssss";
        bad.insert(afterHeader, chunk);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bad;
        std::string err;
        EXPECT_FALSE(gfx::ReadPng(path, &err)) << length;
        EXPECT_NE(err.find("longer than the file"), std::string::npos) << err;
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << good;
    std::string err;
    EXPECT_TRUE(gfx::ReadPng(path, &err)) << err;
}

// The file is written under a unique name beside the target, so a name of
// the form PATH.tmp that someone else uses is left alone, and nothing but the
// target is left in the folder, also after a failed write.
TEST(Png, WritesThroughAUniqueTemporaryName) {
    namespace fs = std::filesystem;
    const lqtest::TempDir folder("png");
    const fs::path dir = folder.path();
    fs::create_directories(dir / "shot.png.tmp");
    std::ofstream(dir / "shot.png.tmp" / "keep") << "someone else's";
    Bitmap bm(3, 2, PixelFormat::Rgb);
    bm.Set(1, 1, gfx::MakeRgb(9, 8, 7));
    std::string err;
    ASSERT_TRUE(gfx::WritePng(bm, (dir / "shot.png").string(), &err)) << err;
    auto back = gfx::ReadPng((dir / "shot.png").string(), &err);
    ASSERT_TRUE(back) << err;
    EXPECT_EQ(*back, bm);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"shot.png", "shot.png.tmp"}));
    EXPECT_TRUE(fs::exists(dir / "shot.png.tmp" / "keep"));
    // A screenshot gets the permissions a new file gets.
    struct stat st {};
    ASSERT_EQ(::stat((dir / "shot.png").c_str(), &st), 0);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);

    // A target that is a folder: the write fails and leaves no temporary file.
    fs::create_directories(dir / "folder.png" / "inside");
    EXPECT_FALSE(gfx::WritePng(bm, (dir / "folder.png").string(), &err));
    names.clear();
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
    EXPECT_EQ(names.size(), 3u);
}

// The browser build's encoder (stored deflate, no compression library)
// writes files that libpng reads back to the same pixels: RGB and palette
// pictures, and one whose data spans several stored blocks of 64 KiB.
TEST(Png, StoredEncodingReadsBackTheSamePicture) {
    struct Case {
        int width, height;
        PixelFormat format;
    };
    const lqtest::TempDir dir("png");
    for (const Case c : {Case{7, 5, PixelFormat::Rgb}, Case{16, 3, PixelFormat::Indexed},
                         Case{640, 350, PixelFormat::Indexed}, Case{300, 200, PixelFormat::Rgb}}) {
        Bitmap bm(c.width, c.height, c.format);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                bm.Set(x, y,
                       c.format == PixelFormat::Indexed
                           ? unsigned(x + y) % 16
                           : gfx::MakeRgb(x * 37 % 256, y * 51 % 256, (x * y * 13) & 255));
        if (c.format == PixelFormat::Indexed) bm.SetPaletteEntry(6, gfx::MakeRgb(1, 2, 3));
        const std::vector<uint8_t> bytes = gfx::EncodeStoredPng(bm);
        const std::string path = dir.File("stored.png");
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        std::string err;
        auto back = gfx::ReadPng(path, &err);
        ASSERT_TRUE(back) << c.width << "x" << c.height << ": " << err;
        EXPECT_EQ(back->indexed(), c.format == PixelFormat::Indexed);
        EXPECT_EQ(*back, bm) << c.width << "x" << c.height;
    }
}

}  // namespace
