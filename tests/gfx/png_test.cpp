// PNG files: RGB and palette images survive a round trip; errors name the file.
#include "platform/gfx/png.h"

#include <gtest/gtest.h>

#include <fstream>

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

}  // namespace
