// The 8x8 console font and the TrueType face.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/gfx/font.h"
#include "tests/support/picture.h"
#include "tests/support/temp_dir.h"

namespace {

using gfx::Bitmap;
using gfx::Painter;
using gfx::PixelFormat;

// Checks two kinds of font: PsfFont, whose glyphs can be read as rows of bits, and TrueTypeFace,
// which is judged by its measurements and the pixels it leaves. Each fixture opens its font anew
// before a test, which then measures text or draws it through a Painter and reads the Bitmap back.
// Expected pixels for PsfFont are mostly worked out from the glyph's own bytes, not from fixed
// pictures. Separate tests write small files of their own, or ask for a family by name, to check
// how opening fails.
class Psf : public testing::Test {
  protected:
    // A fatal failure here makes the test framework skip the test body, so the tests can use the
    // font without checking it for null.
    void SetUp() override {
        std::string err;
        font = gfx::PsfFont::Open(&err);
        ASSERT_TRUE(font) << err;
    }
    std::unique_ptr<gfx::PsfFont> font;
};

// The Cyrillic text has 12 characters but 22 bytes in UTF-8; measuring by bytes would give 176
// instead of 96.
TEST_F(Psf, ConsoleFontHas512GlyphsOf8x8) {
    EXPECT_EQ(font->glyph_count(), 512);
    EXPECT_EQ(font->glyph_height(), 8);
    EXPECT_EQ(font->LineHeight(), 8);
    // A Cyrillic text measures by characters: 8 pixels each.
    EXPECT_EQ(font->TextWidth("Идет расчет."), 12 * 8);
    EXPECT_EQ(font->TextWidth("W"), 8);
}

TEST_F(Psf, CyrillicLettersAreNotBoxDrawing) {
    for (char32_t c :
         std::u32string(U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя")) {
        ASSERT_TRUE(font->HasGlyph(c)) << uint32_t(c);
        // One byte for each of the 8 rows. The length is given explicitly because a blank row is a
        // zero byte, which would end a C string.
        const std::string letter(reinterpret_cast<const char*>(font->Glyph(c)), 8);
        for (char32_t box = 0x2500; box < 0x2580; ++box) {
            // For a missing character Glyph returns the replacement box, so comparing with it
            // would say nothing about box drawing.
            if (!font->HasGlyph(box)) continue;
            EXPECT_NE(letter, std::string(reinterpret_cast<const char*>(font->Glyph(box)), 8))
                << "letter " << uint32_t(c) << " looks like box drawing " << uint32_t(box);
        }
    }
}

// Set pixels of one 8x8 cell of a bitmap, as rows of bits.
std::string CellBits(const Bitmap& bm, int x0, int y0, gfx::Color on) {
    std::string s;
    for (int y = 0; y < 8; ++y) {
        uint8_t row = 0;
        // The leftmost pixel goes into the top bit, the layout Glyph uses, so the result can be
        // compared with glyph bytes directly. A pixel of any colour other than the given one
        // counts as unset.
        for (int x = 0; x < 8; ++x)
            if (bm.Get(x0 + x, y0 + y) == on) row |= uint8_t(0x80 >> x);
        s += char(row);
    }
    return s;
}

TEST_F(Psf, DrawsGlyphsByCodePointAndABoxForMissingOnes) {
    Bitmap bm(24, 10, PixelFormat::Indexed);
    Painter p(bm);
    // Three characters advance 3 * 8 = 24 pixels, the missing one included. The escape takes
    // exactly four hex digits, so the A after it is a character of its own.
    EXPECT_EQ(font->Draw(p, {0, 1}, "Я\u4E00A", 14), 24);
    const auto glyph = [&](char32_t c) {
        return std::string(reinterpret_cast<const char*>(font->Glyph(c)), 8);
    };
    EXPECT_EQ(CellBits(bm, 0, 1, 14), glyph(U'Я'));
    EXPECT_EQ(CellBits(bm, 16, 1, 14), glyph(U'A'));
    EXPECT_FALSE(font->HasGlyph(U'\u4E00'));
    EXPECT_EQ(CellBits(bm, 8, 1, 14), glyph(U'\u4E00'));
    // The replacement is visible: a hollow box, not a blank or a letter.
    EXPECT_EQ(glyph(U'\u4E00'), std::string("\x00\x7E\x42\x42\x42\x42\x7E\x00", 8));
}

TEST_F(Psf, ClippedAndExclusiveOrText) {
    // Cut by the clip on every side, through exclusive-or: drawing twice leaves nothing.
    Bitmap bm(30, 10, PixelFormat::Indexed, 1);
    Painter p(bm);
    p.SetClip({3, 2, 27, 7});
    p.SetOp(gfx::DrawOp::Xor);
    // Starting at -1 puts glyph column x + 1 at bitmap column x. Ink inside the clip turns the
    // background 1 into 1 ^ 14 = 15.
    font->Draw(p, {-1, 0}, "Жук", 14);
    const std::string zh(reinterpret_cast<const char*>(font->Glyph(U'Ж')), 8);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 30; ++x) {
            const bool in_clip = x >= 3 && x < 27 && y >= 2 && y < 7;
            const bool set = x + 1 < 8 && ((uint8_t(zh[size_t(y)]) >> (7 - (x + 1))) & 1);
            // Only the first letter is compared bit by bit; it fills columns 0 to 6 of the bitmap.
            // The other two are covered by the clip check below and by the second drawing.
            if (x + 1 < 8) {
                EXPECT_EQ(bm.Get(x, y), in_clip && set ? 15u : 1u) << x << "," << y;
            }
            if (!in_clip) {
                EXPECT_EQ(bm.Get(x, y), 1u) << x << "," << y;
            }
        }
    font->Draw(p, {-1, 0}, "Жук", 14);
    EXPECT_EQ(bm, Bitmap(30, 10, PixelFormat::Indexed, 1));
}

TEST_F(Psf, ScaledVerticalAndBackground) {
    const std::string a(reinterpret_cast<const char*>(font->Glyph(U'A')), 8);
    Bitmap big(16, 16, PixelFormat::Indexed);
    Painter pb(big);
    EXPECT_EQ(font->Draw(pb, {0, 0}, "A", 1, {.scale = 2}), 16);
    // At scale 2 a glyph pixel fills a 2 by 2 block, so halving the coordinates finds its bit: x =
    // 5, y = 3 reads row 1, bit 7 - 2 = 5.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(big.Get(x, y), ((uint8_t(a[size_t(y / 2)]) >> (7 - x / 2)) & 1) ? 1u : 0u);

    // Upwards: "AB" puts A in the lower cell, its top turned to the left.
    Bitmap up(8, 16, PixelFormat::Indexed);
    Painter pu(up);
    font->Draw(pu, {0, 0}, "AB", 1, {.vertical = true});
    // Glyph column gx runs upwards and row gy runs to the right: the glyph's top left pixel lands
    // at (0, 15) and its top right one at (0, 8). Only the A is compared.
    for (int gy = 0; gy < 8; ++gy)
        for (int gx = 0; gx < 8; ++gx)
            EXPECT_EQ(up.Get(gy, 8 + 7 - gx), ((uint8_t(a[size_t(gy)]) >> (7 - gx)) & 1) ? 1u : 0u);

    // Two spaces starting at column 1 paint columns 1 to 16 with the background colour and leave
    // the 3s on both sides. The first row of digits is 20 characters and a newline, hence 21.
    Bitmap bg(20, 9, PixelFormat::Indexed, 3);
    Painter pg(bg);
    font->Draw(pg, {1, 0}, "  ", 1, {.background = 5});
    EXPECT_EQ(lqtest::Digits(bg).substr(0, 21), "35555555555555555333\n");
}

TEST(PsfFile, ErrorsNameTheFile) {
    std::string err;
    EXPECT_FALSE(gfx::PsfFont::OpenFile("/nonexistent/x.psf.gz", &err));
    EXPECT_NE(err.find("/nonexistent/x.psf.gz"), std::string::npos) << err;
    const lqtest::TempDir dir("psf");
    const std::string junk = dir.File("junk.psf");
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // OpenFile reads it.
    std::ofstream(junk) << "not a font at all";
    EXPECT_FALSE(gfx::PsfFont::OpenFile(junk, &err));
    EXPECT_NE(err.find("not a PSF1 font"), std::string::npos) << err;
}

// Fonts of any height load, however few rows their glyphs have, and show a
// box for a missing character that stays inside the glyph's rows.
TEST(PsfFile, SmallHeightsGiveABoxInsideTheGlyph) {
    struct Case {
        int height;
        std::string box;
    };
    // The expected replacement by glyph height: one stroke when there is a single row, a blank row
    // above it from height 2 and one below from height 3. Strings with zero bytes need their
    // length given, or they would be cut at the first zero.
    const Case cases[] = {
        {1, "\x7E"},
        {2, std::string("\x00\x7E", 2)},
        {3, std::string("\x00\x7E\x00", 3)},
        {4, std::string("\x00\x7E\x7E\x00", 4)},
    };
    const lqtest::TempDir folder("psf");
    for (const Case& c : cases) {
        const std::string path = folder.File("h" + std::to_string(c.height) + ".psf");
        // A four-byte header that ends with the glyph height, then 256 glyphs of that many rows,
        // with each bit set so that any glyph in the file is solid ink.
        std::string bytes = {'\x36', '\x04', '\x00', char(c.height)};
        bytes.append(256 * size_t(c.height), '\xFF');
        std::ofstream(path, std::ios::binary) << bytes;
        std::string err;
        auto font = gfx::PsfFont::OpenFile(path, &err);
        ASSERT_TRUE(font) << err;
        EXPECT_FALSE(font->HasGlyph(U'\u4E00'));
        // Reads only as many bytes as the glyph has rows, which is the length of the expected box.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(font->Glyph(U'\u4E00')), c.box.size()),
                  c.box)
            << "height " << c.height;
        Bitmap bm(16, c.height, PixelFormat::Indexed);
        Painter p(bm);
        EXPECT_EQ(font->Draw(p, {0, 0}, "A\u4E00", 1), 16);
        EXPECT_EQ(bm.Get(0, 0), 1u);  // 'A' is all ink in this font
    }
}

class TrueType : public testing::Test {
  protected:
    // Opens the face with default options. As in the other fixture, a failure here keeps the test
    // body from running with a null pointer.
    void SetUp() override {
        std::string err;
        face = gfx::TrueTypeFace::Open({}, &err);
        ASSERT_TRUE(face) << err;
    }
    std::unique_ptr<gfx::TrueTypeFace> face;
};

// Line height and ascent must match exactly, while widths may be 7 or 8 pixels.
TEST_F(TrueType, SystemFaceMetrics) {
    EXPECT_EQ(face->LineHeight(), 16);
    EXPECT_EQ(face->Ascent(), 13);
    EXPECT_GE(face->AverageCharWidth(), 7);
    EXPECT_LE(face->AverageCharWidth(), 8);
    EXPECT_GE(face->CharWidth(U'x'), 7);
    EXPECT_LE(face->CharWidth(U'x'), 8);
}

// The width of the word must equal the sum of its letters' widths, and the UTF-8 and UTF-32
// overloads must agree on it.
TEST_F(TrueType, CyrillicMeasuresByCharacters) {
    const int by_chars = face->CharWidth(U'Ф') + face->CharWidth(U'а') + face->CharWidth(U'й') +
                         face->CharWidth(U'л');
    EXPECT_EQ(face->TextWidth("Файл"), by_chars);
    EXPECT_EQ(face->TextWidth(std::u32string_view(U"Файл")), by_chars);
    // Without a lower bound, a face that reported zero for each letter would pass the two checks
    // above.
    EXPECT_GT(by_chars, 4 * 5);
    EXPECT_EQ(face->TextWidth(""), 0);
}

TEST_F(TrueType, DrawnTextStaysInsideItsMeasuredBox) {
    for (const char* text : {"Файл", "Сохранить как...", "Wg|", "Отмена"}) {
        const int w = face->TextWidth(text);
        // Leaves 10 spare columns on either side of the text, and rows above and below it, so ink
        // outside the measured box lands in the bitmap and is found.
        Bitmap bm(w + 20, 30, PixelFormat::Rgb, gfx::kWhite);
        Painter p(bm);
        EXPECT_EQ(face->Draw(p, {10, 5}, text, gfx::kBlack), w);
        // The bounds start inverted, so the first black pixel sets all four.
        int minx = bm.width(), maxx = -1, miny = bm.height(), maxy = -1;
        for (int y = 0; y < bm.height(); ++y)
            for (int x = 0; x < bm.width(); ++x)
                if (bm.Get(x, y) == gfx::kBlack) {
                    minx = std::min(minx, x), maxx = std::max(maxx, x);
                    miny = std::min(miny, y), maxy = std::max(maxy, y);
                }
        // If nothing was drawn, the inverted bounds would pass the four checks below, so that case
        // has to stop here.
        ASSERT_GE(maxx, 0) << text;
        EXPECT_GE(minx, 10) << text;
        EXPECT_LT(maxx, 10 + w) << text;
        EXPECT_GE(miny, 5) << text;
        EXPECT_LT(maxy, 5 + face->LineHeight()) << text;
    }
}

// Each picture marks the pixels that hold exactly the text colour, so equal pictures mean that
// both formats got the same letter shapes.
TEST_F(TrueType, SameMaskOnRgbAndIndexedAndXorUndoes) {
    Bitmap rgb(80, 16, PixelFormat::Rgb);
    Bitmap idx(80, 16, PixelFormat::Indexed);
    Painter pr(rgb), pi(idx);
    face->Draw(pr, {0, 0}, "Закон", 0xFFFFFF);
    face->Draw(pi, {0, 0}, "Закон", 15);
    EXPECT_EQ(lqtest::Picture(rgb, 0xFFFFFF), lqtest::Picture(idx, 15));
    // Over the text already there, 15 ^ 15 = 0 clears each inked pixel, provided the second
    // drawing touches the same pixels once each.
    pi.SetOp(gfx::DrawOp::Xor);
    face->Draw(pi, {0, 0}, "Закон", 15);
    EXPECT_EQ(idx, Bitmap(80, 16, PixelFormat::Indexed));
}

TEST(TrueTypeOpen, MissingFamilyNamesWhatToInstall) {
    std::string err;
    EXPECT_FALSE(gfx::TrueTypeFace::Open({.family = "No Such Family Xyz"}, &err));
    EXPECT_NE(err.find("No Such Family Xyz"), std::string::npos) << err;
    EXPECT_NE(err.find("install"), std::string::npos) << err;
    // The message has to stay on a single line.
    EXPECT_EQ(err.find('\n'), std::string::npos) << err;
    auto bold = gfx::TrueTypeFace::Open({.bold = true}, &err);
    ASSERT_TRUE(bold) << err;
    auto regular = gfx::TrueTypeFace::Open({}, &err);
    // The same word must come out wider in bold, which shows that the option changes the face that
    // is opened.
    EXPECT_GT(bold->TextWidth("Моделирование"), regular->TextWidth("Моделирование"));
}

}  // namespace
