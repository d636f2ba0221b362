// The text built into the programs: the baked face against the TrueType file
// it was baked from, the program texts against the baked set, the embedded
// console font against the package's file, and the bake tool's failures.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/gfx/font.h"
#include "platform/util/utf8.h"
#include "tests/support/random.h"
#include "tests/support/temp_dir.h"

namespace {

using gfx::Bitmap;
using gfx::Painter;
using gfx::PixelFormat;

// Code points no face of the set has: CJK, private use, the last one.
constexpr char32_t kAbsent[] = {0x4E00, 0xE000, 0x10FFFF};

class BakedVsFile : public testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        baked = gfx::BakedFace::Builtin(GetParam());
        ASSERT_TRUE(baked);
        std::string err;
        file = gfx::TrueTypeFace::OpenFile(LQ_TEXT_FACE, GetParam(), &err);
        ASSERT_TRUE(file) << err;
    }
    // Draws TEXT with FACE on a fresh bitmap through OP, returning the bitmap
    // and the advance Draw reported.
    static std::pair<Bitmap, int> Drawn(const gfx::Face& face, std::u32string_view text,
                                        gfx::Point at, PixelFormat format, gfx::DrawOp op,
                                        const gfx::TextOptions& opt, int w, int h) {
        Bitmap bm(w, h, format, format == PixelFormat::Rgb ? gfx::kWhite : 3);
        Painter p(bm);
        p.SetOp(op);
        const int advance =
            face.Draw(p, at, text, format == PixelFormat::Rgb ? gfx::kBlack : 12, opt);
        return {std::move(bm), advance};
    }
    const gfx::BakedFace* baked = nullptr;
    std::unique_ptr<gfx::TrueTypeFace> file;
};

TEST_P(BakedVsFile, SameLineMetrics) {
    EXPECT_EQ(baked->pixel_size(), GetParam());
    EXPECT_EQ(baked->LineHeight(), file->LineHeight());
    EXPECT_EQ(baked->Ascent(), file->Ascent());
    EXPECT_EQ(baked->AverageCharWidth(), file->AverageCharWidth());
}

// Every baked character, and characters the face lacks, one at a time: the
// same advance and the same pixels, each glyph with room on every side.
TEST_P(BakedVsFile, EveryCharacterDrawsAsFromTheFile) {
    std::vector<char32_t> codes = baked->CodePoints();
    ASSERT_GT(codes.size(), 1500u);
    codes.insert(codes.end(), std::begin(kAbsent), std::end(kAbsent));
    const int px = GetParam();
    for (char32_t c : codes) {
        ASSERT_EQ(baked->CharWidth(c), file->CharWidth(c)) << std::hex << uint32_t(c);
        const std::u32string_view one(&c, 1);
        const auto [b, bw] = Drawn(*baked, one, {2 * px, px}, PixelFormat::Rgb, gfx::DrawOp::Copy,
                                   {}, 5 * px, 3 * px);
        const auto [f, fw] = Drawn(*file, one, {2 * px, px}, PixelFormat::Rgb, gfx::DrawOp::Copy,
                                   {}, 5 * px, 3 * px);
        ASSERT_EQ(bw, fw) << std::hex << uint32_t(c);
        ASSERT_TRUE(b == f) << "glyph of U+" << std::hex << uint32_t(c) << " differs";
    }
}

// Random strings of baked and absent characters, placed anywhere (cut by the
// bitmap's edges), with and without a background, on both kinds of bitmap,
// copied and exclusive-ored.
TEST_P(BakedVsFile, StringsDrawAsFromTheFile) {
    const std::vector<char32_t> codes = baked->CodePoints();
    lqtest::SeededRandom rnd(uint32_t(GetParam()) * 7919u);
    for (int i = 0; i < 400; ++i) {
        std::u32string text;
        const int n = rnd.Between(0, 24);
        for (int k = 0; k < n; ++k)
            text += rnd.Below(20) == 0 ? kAbsent[rnd.Below(3)]
                                       : codes[size_t(rnd.Below(int(codes.size())))];
        const gfx::Point at{rnd.Between(-40, 150), rnd.Between(-12, 40)};
        const PixelFormat format = i % 2 ? PixelFormat::Rgb : PixelFormat::Indexed;
        const gfx::DrawOp op = i % 3 == 0 ? gfx::DrawOp::Xor : gfx::DrawOp::Copy;
        gfx::TextOptions opt;
        if (i % 4 == 1) opt.background = format == PixelFormat::Rgb ? gfx::Color(0x00FF00) : 5;
        ASSERT_EQ(baked->TextWidth(text), file->TextWidth(text)) << util::utf8::Encode(text);
        const auto [b, bw] = Drawn(*baked, text, at, format, op, opt, 200, 40);
        const auto [f, fw] = Drawn(*file, text, at, format, op, opt, 200, 40);
        ASSERT_EQ(bw, fw);
        ASSERT_TRUE(b == f) << "string " << i << " differs: " << util::utf8::Encode(text);
    }
}

// A character the file has but the baked set leaves out shows the face's
// missing-glyph box, as a character the face lacks does.
TEST_P(BakedVsFile, UnbakedCharacterDrawsTheMissingBox) {
    const char32_t alef = 0x0627;  // Arabic, outside the baked set
    ASSERT_TRUE(file->HasGlyph(alef));
    EXPECT_FALSE(baked->HasGlyph(alef));
    const int px = GetParam();
    const auto [shown, w1] =
        Drawn(*baked, U"\u0627", {px, px}, PixelFormat::Rgb, gfx::DrawOp::Copy, {}, 4 * px, 3 * px);
    const auto [box, w2] =
        Drawn(*file, U"\u4E00", {px, px}, PixelFormat::Rgb, gfx::DrawOp::Copy, {}, 4 * px, 3 * px);
    EXPECT_EQ(w1, file->MissingGlyph().advance);
    EXPECT_EQ(w1, w2);
    EXPECT_TRUE(shown == box);
    EXPECT_FALSE(shown == Bitmap(4 * px, 3 * px, PixelFormat::Rgb, gfx::kWhite));
}

INSTANTIATE_TEST_SUITE_P(Sizes, BakedVsFile, testing::Values(14, 10),
                         [](const auto& info) { return std::to_string(info.param) + "px"; });

TEST(BuiltinFonts, SystemFaceAndTheBakedSizes) {
    const gfx::BakedFace& face = gfx::BakedFace::System();
    EXPECT_EQ(face.pixel_size(), 14);
    EXPECT_EQ(face.LineHeight(), 16);
    EXPECT_EQ(face.Ascent(), 13);
    EXPECT_EQ(gfx::BakedFace::Builtin(14), &face);
    ASSERT_TRUE(gfx::BakedFace::Builtin(10));
    EXPECT_EQ(gfx::BakedFace::Builtin(10)->LineHeight(), 12);
    EXPECT_EQ(gfx::BakedFace::Builtin(12), nullptr);
    // Signs a student's formulas and typing need, and the replacement
    // character bad UTF-8 decodes to.
    for (char32_t c : std::u32string(U"№−±×÷≤≥≈≠∞√→€«»…—ЁёÄßλΩ│┼\uFFFD"))
        EXPECT_TRUE(face.HasGlyph(c)) << std::hex << uint32_t(c);
}

// Every character of the windowed program's own texts is baked: the
// resources, the program, the shared windowed units and the UI layer.
TEST(BuiltinFonts, ProgramTextsAreBaked) {
    const gfx::BakedFace& face = gfx::BakedFace::System();
    const gfx::BakedFace& small = *gfx::BakedFace::Builtin(10);
    int files = 0;
    for (const char* folder : {"resources", "lq8", "classes/win", "platform/win/ui"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(
                 std::filesystem::path(LQ_SOURCE_DIR) / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            ++files;
            std::stringstream text;
            text << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            for (char32_t c : util::utf8::Decode(text.str())) {
                if (c < 0x20) continue;  // line ends and tabs of the source
                EXPECT_TRUE(face.HasGlyph(c) && small.HasGlyph(c))
                    << entry.path() << ": U+" << std::hex << uint32_t(c) << " is not baked";
            }
        }
    }
    EXPECT_GT(files, 20);
}

TEST(BuiltinFonts, ConsoleFontIsThePackagesFile) {
    std::string err;
    auto embedded = gfx::PsfFont::Open(&err);
    ASSERT_TRUE(embedded) << err;
    auto file = gfx::PsfFont::OpenFile(LQ_CONSOLE_FONT, &err);
    ASSERT_TRUE(file) << err;
    ASSERT_EQ(embedded->glyph_count(), file->glyph_count());
    ASSERT_EQ(embedded->glyph_height(), file->glyph_height());
    for (char32_t c = 0; c < 0x2600; ++c) {
        ASSERT_EQ(embedded->HasGlyph(c), file->HasGlyph(c)) << std::hex << uint32_t(c);
        ASSERT_EQ(std::string(reinterpret_cast<const char*>(embedded->Glyph(c)), 8),
                  std::string(reinterpret_cast<const char*>(file->Glyph(c)), 8))
            << std::hex << uint32_t(c);
    }
}

TEST(BuiltinFonts, ConsoleFontBytesAreChecked) {
    std::string err;
    EXPECT_FALSE(gfx::PsfFont::FromBytes(nullptr, 0, &err));
    EXPECT_EQ(err, "not a PSF1 font");
    const uint8_t header[] = {0x36, 0x04, 0x01, 0x08, 0xFF, 0xFF};  // 512 glyphs, none there
    EXPECT_FALSE(gfx::PsfFont::FromBytes(header, sizeof header, &err));
    EXPECT_EQ(err, "truncated font");
}

// The tool stops with a message and writes nothing when an input is bad.
TEST(BakeTool, BadInputWritesNothing) {
    const lqtest::TempDir dir("bake");
    const std::string out = dir.File("baked.cpp");
    std::ofstream(dir.File("junk")) << "not a font";
    struct Case {
        const char* what;
        std::string args;
    };
    const std::string face = LQ_TEXT_FACE, junk = dir.File("junk");
    const Case cases[] = {
        {"no mode", face},
        {"no sizes", "face " + out + " " + face},
        {"bad size", "face " + out + " " + face + " 14 x"},
        {"missing face", "face " + out + " " + dir.File("none.ttf") + " 14"},
        {"face not TrueType", "face " + out + " " + junk + " 14"},
        {"missing console font", "console " + out + " " + dir.File("none.psf")},
        {"console font not PSF", "console " + out + " " + junk},
    };
    for (const Case& c : cases) {
        const std::string cmd =
            std::string(LQ_BAKER) + " " + out + " " + c.args + " 2>" + dir.File("err");
        EXPECT_NE(std::system(cmd.c_str()), 0) << c.what;
        struct stat st;
        EXPECT_NE(stat(out.c_str(), &st), 0) << c.what << ": output written";
        EXPECT_NE(stat((out + ".part").c_str(), &st), 0) << c.what << ": part left behind";
        std::stringstream err;
        err << std::ifstream(dir.File("err")).rdbuf();
        EXPECT_NE(err.str().find("lq_bake_glyphs: "), std::string::npos) << c.what;
    }
    const std::string ok = std::string(LQ_BAKER) + " face " + out + " " + face + " 12 16";
    ASSERT_EQ(std::system(ok.c_str()), 0);
    std::stringstream src;
    src << std::ifstream(out).rdbuf();
    EXPECT_NE(src.str().find("const size_t kFaceCount = 2;"), std::string::npos);
}

}  // namespace
