// Scripted headless runs of modelling and the transformation screens:
// statistics line and histogram, nonlinear element from a data file the
// test writes, histogram, ideal filter with its markers and frequency
// dialog, limiter; and huge parameters through all of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "lab_run.h"
#include "lq_8/loadfile.h"
#include "platform/util/convert.h"
#include "platform/util/utf8.h"
#include "tests/support/palette.h"
#include "tests/support/pixels.h"

namespace {

using namespace lq_8test;

using namespace lqtest::ega;  // colour indices of the 16-colour palette
constexpr int DX = 8, R = 14;
constexpr int kLower = 161;  // 11.5 rows, truncated

// One uniform law -1 ... 1, then modelling and a key: the main screen again.
std::string Modelled(int f8 = 0) {
    return Start() + AddLaw(1, {"-1", "1"}) + Key("F8", f8) + Key("Ctrl+F9") +
           "screenshot model.png\n" + Key("Space");
}

// F7 and the transformer on row `row`.
std::string Transformer(int row) {
    return Key("F7") + Key("Down", row) + Key("Enter");
}

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// A data file: the input -5 ... 5 (nSX 10, n_0X -5), the output 0 ... 5,
// the characteristic |x|.
std::vector<unsigned char> AbsFile(int16_t sx = 10, int16_t sy = 5) {
    std::vector<unsigned char> b;
    auto put16 = [&](int16_t v) {
        b.push_back(uint8_t(uint16_t(v) & 0xFF));
        b.push_back(uint8_t(uint16_t(v) >> 8));
    };
    auto putf = [&](float f) {
        uint32_t u;
        std::memcpy(&u, &f, 4);
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t(u >> (8 * i)));
    };
    put16(sx);
    put16(sy);
    put16(0);
    put16(0);
    putf(-5.0f);
    putf(0.0f);
    for (int k = 0; k < 512; ++k) putf(std::fabs(-5.0f + float(k) * 10.0f / 512.0f));
    return b;
}

void ExpectSameRealisation(const LabState& a, const LabState& b, float tolerance,
                           const char* what) {
    ASSERT_EQ(a.Y.size(), b.Y.size()) << what;
    for (size_t j = 0; j < a.Y.size(); ++j)
        ASSERT_NEAR(a.Y[j], b.Y[j], tolerance) << what << " sample " << j;
}

TEST(KbModelling, StatisticsLineCurveAndHistogram) {
    const LabRun run = RunLab(Modelled() + "screenshot back.png\n" + Key("F10"));
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, 1);
    const LabState& s = run.state;
    ASSERT_EQ(s.Y.size(), 512u);
    EXPECT_NEAR(s.E0, 0.0, 0.1);
    EXPECT_NEAR(s.Ex, 0.577, 0.05);
    for (float y : s.Y) ASSERT_TRUE(y >= -1.0f && y < 1.0f);

    const gfx::Bitmap shot = run.Shot("model.png");
    // The statistics line in WHITE on row 2, the curve in LIGHTGREEN.
    EXPECT_GT(lqtest::CountValue(shot, lqtest::Corners(2 * DX, 2 * R, 78 * DX, 3 * R), WHITE), 200);
    EXPECT_GT(lqtest::CountValue(shot, lqtest::Corners(8 * DX, 3 * R, 78 * DX, 10 * R), LIGHTGREEN),
              500);
    // The mean as a YELLOW line across the plot, at the row the scale gives:
    // 10 units of 1 from -5 over 7 rows.
    const int mean_y = util::ToInt16(10.0 * R - 7.0 * R * (double(s.E0) + 5.0) / 10.0);
    EXPECT_EQ(lqtest::CountValue(shot, lqtest::Corners(8 * DX, mean_y, 78 * DX, mean_y), YELLOW),
              70 * DX + 1);
    // Histogram: intervals 4 and 5 (-1 ... 0 and 0 ... 1) stand 56 pixels wide
    // from x = 288 and 344; the others are empty.
    EXPECT_EQ(lqtest::CountValue(shot, lqtest::Corners(290, 260, 340, 260), LIGHTGREEN), 51);
    EXPECT_EQ(lqtest::CountValue(shot, lqtest::Corners(346, 260, 398, 260), LIGHTGREEN), 53);
    EXPECT_EQ(lqtest::CountValue(shot, lqtest::Corners(8 * DX, 260, 286, 260), LIGHTGREEN), 0);
    EXPECT_EQ(lqtest::CountValue(shot, lqtest::Corners(402, 260, 78 * DX, 260), LIGHTGREEN), 0);
    // The mean as a YELLOW vertical line through the bars.
    const int mean_x = util::ToInt16((double(s.E0) + 5.0) * 70.0 * DX / 10.0 + 8.0 * DX);
    EXPECT_EQ(lqtest::CountValue(shot, lqtest::Corners(mean_x, 14 * R, mean_x, 22 * R), YELLOW),
              8 * R + 1);

    // Back on the main screen with the highlight on row 0.
    const gfx::Bitmap back = run.Shot("back.png");
    EXPECT_EQ(
        lqtest::CountValue(back, lqtest::Corners(DX, 2 * R, 79 * DX, 3 * R - 1), WHITE) +
            lqtest::CountValue(back, lqtest::Corners(DX, 2 * R, 79 * DX, 3 * R - 1), LIGHTBLUE),
        625 * R);
}

TEST(KbModelling, ReproducibleWithTheClockAndDifferentWithout) {
    const LabRun a = RunLab(Modelled() + Key("F10"), {}, NewDir(), 36000);
    const LabRun b = RunLab(Modelled() + Key("F10"), {}, NewDir(), 36000);
    const LabRun c = RunLab(Modelled() + Key("F10"), {}, NewDir(), 36001);
    ASSERT_TRUE(a.finished && b.finished && c.finished);
    EXPECT_EQ(a.state.Y, b.state.Y);
    EXPECT_NE(a.state.Y, c.state.Y);
}

TEST(KbTransform, LimiterLeavesAMeanNearAQuarter) {
    const LabRun run = RunLab(Modelled(3) + Transformer(4) + "screenshot limited.png\n" +
                              Key("Space") + Key("F10"));
    ASSERT_TRUE(run.finished);
    const LabState& s = run.state;
    ASSERT_EQ(s.Y.size(), 4096u);
    EXPECT_EQ(s.TypeUnit, 4);
    EXPECT_NEAR(s.E0, 0.25, 0.03);
    const auto zeros = std::count(s.Y.begin(), s.Y.end(), 0.0f);
    EXPECT_NEAR(double(zeros), 2048.0, 150.0);
    for (float y : s.Y) ASSERT_GE(y, 0.0f);
    // The limited realisation in the lower half, under the law table.
    const gfx::Bitmap shot = run.Shot("limited.png");
    EXPECT_GT(lqtest::CountValue(
                  shot, lqtest::Corners(2 * DX, kLower + 2 * R, 78 * DX, kLower + 3 * R), WHITE),
              200);
    EXPECT_GT(
        lqtest::CountValue(shot, lqtest::Corners(8 * DX, kLower + 3 * R, 78 * DX, kLower + 10 * R),
                           LIGHTGREEN),
        500);
    EXPECT_GT(lqtest::CountValue(shot, lqtest::Corners(DX, 2 * R, 79 * DX, 3 * R - 1), LIGHTBLUE),
              100);  // the law's row
}

TEST(KbTransform, HistogramOfTheCurrentRealisation) {
    const LabRun run =
        RunLab(Modelled() + Transformer(2) + "screenshot hist.png\n" + Key("Space") + Key("F10"));
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.state.TypeUnit, 2);
    const gfx::Bitmap shot = run.Shot("hist.png");
    EXPECT_EQ(lqtest::CountValue(shot, lqtest::Corners(290, 260, 340, 260), LIGHTGREEN), 51);
    EXPECT_GT(lqtest::CountValue(shot, lqtest::Corners(8 * DX, 3 * R, 78 * DX, 10 * R), LIGHTGREEN),
              500);
}

TEST(KbTransform, TransformerSelectionMovesAndLeaves) {
    const LabRun run = RunLab(Modelled() + Key("F7") + Key("Down", 2) + "screenshot two.png\n" +
                              Key("Down", 9) + "screenshot last.png\n" + Key("Up", 9) +
                              "screenshot first.png\n" + Key("Esc") + Key("F10"));
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.state.TypeUnit, 0);
    struct Case {
        const char* shot;
        int row;
    } cases[] = {{"two.png", 2}, {"last.png", 5}, {"first.png", 0}};
    for (const Case& c : cases) {
        const gfx::Bitmap shot = run.Shot(c.shot);
        for (int row = 0; row < 6; ++row) {
            // The band over a row turns its BLUE into WHITE.
            const int y = (15 + row) * R + R / 2;
            EXPECT_EQ(shot.Get(21 * DX, y), unsigned(row == c.row ? WHITE : BLUE)) << c.shot << row;
        }
    }
}

TEST(KbTransform, NonlinearElementFromADataFile) {
    lqtest::TempDir folder = NewDir();
    const std::string dir = folder.path();
    WriteBytes(dir + "/abs.dat", AbsFile());
    WriteBytes(dir + "/notes.txt", {1, 2, 3});
    const LabRun run =
        RunLab(Modelled() + Transformer(1) + "screenshot files.png\n" + Key("Enter") +
                   "screenshot ne.png\n" + Key("Down") + Key("Enter") + "screenshot done.png\n" +
                   Key("Space") + Key("F10"),
               {}, std::move(folder));
    ASSERT_TRUE(run.finished);
    const LabState& s = run.state;
    EXPECT_EQ(s.TypeUnit, 1);
    EXPECT_NEAR(s.E0, 0.5, 0.05);
    for (float y : s.Y) {
        // Every sample is an entry |-5 + k 10/512| for an input within -1 ... 1.
        const double k = (5.0 - y) * 51.2;
        ASSERT_GE(y, 0.0f);
        ASSERT_LE(y, 1.0f + 10.0f / 512.0f);
        ASSERT_NEAR(k, std::round(k), 1e-3);
    }
    // The file menu lists the *.dat file only.
    const gfx::Bitmap files = run.Shot("files.png");
    EXPECT_EQ(files.Get(10 * DX + 1, 15 * R + 1), unsigned(CYAN));
    // The characteristic in LIGHTGREEN under its YELLOW title, and "Устраивает ?".
    const gfx::Bitmap ne = run.Shot("ne.png");
    EXPECT_GT(lqtest::CountValue(ne, lqtest::Corners(2 * DX, 13 * R, 78 * DX, 14 * R), YELLOW), 50);
    EXPECT_GT(lqtest::CountValue(ne, lqtest::Corners(8 * DX, 14 * R, 78 * DX, 22 * R), LIGHTGREEN),
              500);
    EXPECT_EQ(ne.Get(5 * DX + 1, 3 * R + 1), unsigned(CYAN));
    // The V of |x|: the curve is at the bottom in the middle of the plot and at
    // the top at both ends.
    EXPECT_GT(lqtest::CountValue(ne, lqtest::Corners(340, 22 * R - 4, 348, 22 * R), LIGHTGREEN), 0);
    EXPECT_GT(
        lqtest::CountValue(ne, lqtest::Corners(8 * DX, 14 * R, 8 * DX + 4, 14 * R + 4), LIGHTGREEN),
        0);
    // The transformed realisation in the lower half.
    const gfx::Bitmap done = run.Shot("done.png");
    EXPECT_GT(
        lqtest::CountValue(done, lqtest::Corners(8 * DX, kLower + 3 * R, 78 * DX, kLower + 10 * R),
                           LIGHTGREEN),
        300);
}

// A name far too long for the menu is listed shortened, beside a short one,
// and choosing it opens the file by its whole name.
TEST(KbTransform, LongDataFileNameIsListedShortAndOpened) {
    lqtest::TempDir folder = NewDir();
    const std::string dir = folder.path();
    const std::string long_name = "b_" + std::string(40, 'x') + "_характеристика_диода_2.dat";
    WriteBytes(dir + "/a.dat", {1, 2, 3});
    WriteBytes(dir + "/" + long_name, AbsFile());
    const LabRun run =
        RunLab(Modelled() + Transformer(1) + Key("Down") + "screenshot files.png\n" + Key("Enter") +
                   "screenshot ne.png\n" + Key("Down") + Key("Enter") + Key("Space") + Key("F10"),
               {}, std::move(folder));
    ASSERT_TRUE(run.finished);
    // The menu is open, its panel CYAN, the second row lit.
    const gfx::Bitmap files = run.Shot("files.png");
    EXPECT_EQ(files.Get(10 * DX + 1, 15 * R + 1), unsigned(CYAN));
    EXPECT_GT(lqtest::CountValue(files, lqtest::Corners(12 * DX, 15 * R + 28, 70 * DX, 15 * R + 36),
                                 LIGHTGREEN),
              100);
    // The characteristic of the long-named file, and the realisation through it.
    const gfx::Bitmap ne = run.Shot("ne.png");
    EXPECT_GT(lqtest::CountValue(ne, lqtest::Corners(8 * DX, 14 * R, 78 * DX, 22 * R), LIGHTGREEN),
              500);
    EXPECT_EQ(run.state.TypeUnit, 1);
    EXPECT_NEAR(run.state.E0, 0.5, 0.05);
}

TEST(KbTransform, MenuNamesKeepTheirEnd) {
    struct Case {
        const char* name;
        int max_chars;
        const char* shown;
    } cases[] = {
        {"ne1.dat", 65, "ne1.dat"},
        {"abcdefghij.dat", 14, "abcdefghij.dat"},
        {"abcdefghijk.dat", 14, "abcdefgh...dat"},
        {"диод_кремниевый.dat", 16, "диод_крем....dat"},
    };
    for (const Case& c : cases) {
        const std::string shown = lq_8::MenuName(c.name, c.max_chars);
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_LE(util::utf8::CountChars(shown), size_t(c.max_chars)) << c.name;
    }
}

TEST(KbTransform, RefusedDataFilesChangeNothing) {
    const LabRun baseline = RunLab(Modelled() + Key("F10"));
    ASSERT_TRUE(baseline.finished);
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;  // empty: no data file at all
        std::string keys;                  // after the file menu
        bool notice;
    } cases[] = {
        {"shorter than 2064 bytes",
         [] {
             auto b = AbsFile();
             b.resize(2000);
             return b;
         }(),
         Key("Enter"), true},
        {"zero input span", AbsFile(0, 5), Key("Enter"), true},
        {"negative output span", AbsFile(10, -5), Key("Enter"), true},
        {"no data file", {}, "", true},
        {"Esc in the file menu", AbsFile(), Key("Esc"), true},
        {"\"Нет\" to the characteristic", AbsFile(), Key("Enter") + Key("Enter"), false},
        {"Esc to the characteristic", AbsFile(), Key("Enter") + Key("Esc"), false},
    };
    for (const Case& c : cases) {
        lqtest::TempDir folder = NewDir();
        const std::string dir = folder.path();
        if (!c.bytes.empty()) WriteBytes(dir + "/lab.dat", c.bytes);
        std::string script = Modelled() + Transformer(1) + c.keys + "screenshot after.png\n";
        if (c.notice) script += Key("Space");
        const LabRun run = RunLab(script + Key("F10"), {}, std::move(folder));
        ASSERT_TRUE(run.finished) << c.what;
        ExpectSameRealisation(run.state, baseline.state, 0.0f, c.what);
        const gfx::Bitmap after = run.Shot("after.png");
        // "Невозможно открыть файл." in YELLOW on a LIGHTGRAY panel.
        const int yellow =
            lqtest::CountValue(after, lqtest::Corners(10 * DX, 16 * R, 70 * DX, 18 * R), YELLOW);
        if (c.notice) {
            EXPECT_GT(yellow, 50) << c.what;
            EXPECT_EQ(after.Get(10 * DX + 4, 17 * R), unsigned(LIGHTGRAY)) << c.what;
        } else {
            EXPECT_EQ(yellow, 0) << c.what;
        }
    }
}

// The filter screen with the markers as `keys` leave them, then F6.
LabRun Filtered(const std::string& keys, const std::string& extra_shots = "") {
    return RunLab(Modelled() + Transformer(3) + "screenshot filter.png\n" + keys + extra_shots +
                  Key("F6") + "screenshot filtered.png\n" + Key("Space") + Key("F10"));
}

TEST(KbFilter, MarkersAtTheEdgesGiveBackTheRealisation) {
    const LabRun baseline = RunLab(Modelled() + Key("F10"));
    const LabRun run = Filtered("");
    ASSERT_TRUE(baseline.finished && run.finished);
    EXPECT_EQ(run.state.TypeUnit, 3);
    ExpectSameRealisation(run.state, baseline.state, 1e-5f, "edges");
    EXPECT_NEAR(run.state.E0, baseline.state.E0, 1e-5);

    const gfx::Bitmap shot = run.Shot("filter.png");
    // The realisation above, the spectrum below with its YELLOW title and the
    // key help of the filter.
    EXPECT_GT(lqtest::CountValue(shot, lqtest::Corners(8 * DX, 3 * R, 78 * DX, 10 * R), LIGHTGREEN),
              500);
    EXPECT_GT(lqtest::CountValue(shot, lqtest::Corners(DX, 13 * R, 79 * DX, 14 * R), YELLOW), 100);
    EXPECT_GT(
        lqtest::CountValue(shot, lqtest::Corners(8 * DX + 1, 14 * R, 78 * DX - 1, 22 * R), YELLOW),
        200);
    EXPECT_GT(lqtest::CountValue(shot, lqtest::Corners(3, 339, 636, 346), BLACK), 300);
    // The two markers: YELLOW mixed into the plot in the edge columns.
    for (int x : {8 * DX, 78 * DX}) {
        const int marked =
            lqtest::CountValue(shot, lqtest::Corners(x, 14 * R + 1, x, 22 * R - 1), WHITE) +
            lqtest::CountValue(shot, lqtest::Corners(x, 14 * R + 1, x, 22 * R - 1), LIGHTBLUE);
        EXPECT_GT(marked, 90) << x;
    }
    // The filtered realisation in the lower half.
    const gfx::Bitmap filtered = run.Shot("filtered.png");
    EXPECT_GT(lqtest::CountValue(filtered,
                                 lqtest::Corners(8 * DX, kLower + 3 * R, 78 * DX, kLower + 10 * R),
                                 LIGHTGREEN),
              500);
}

TEST(KbFilter, MarkersStayOnThePlot) {
    // Left at the left edge and Right at the right edge do nothing.
    const LabRun run = Filtered(Key("Left") + Key("Ctrl+Left") + Key("Tab") + Key("Right") +
                                Key("Ctrl+Right") + "screenshot still.png\n");
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.Shot("still.png"), run.Shot("filter.png"));
    const LabRun baseline = RunLab(Modelled() + Key("F10"));
    ExpectSameRealisation(run.state, baseline.state, 1e-5f, "edges");
}

TEST(KbFilter, SwappedMarkersBehaveAsInOrder) {
    // In order: the left marker 50 pixels in, the right one 400 pixels in from
    // the right. Swapped: the left marker where the right one was and the
    // right one moved left past it.
    const LabRun ordered = Filtered(Key("Ctrl+Right", 10) + Key("Tab") + Key("Ctrl+Left", 80));
    const LabRun swapped = Filtered(Key("Ctrl+Right", 32) + Key("Tab") + Key("Ctrl+Left", 102),
                                    "screenshot moved.png\n");
    ASSERT_TRUE(ordered.finished && swapped.finished);
    ExpectSameRealisation(swapped.state, ordered.state, 0.0f, "swapped");
    // A band of bins 35 ... 113 passes: the constant part is gone.
    EXPECT_NEAR(ordered.state.E0, 0.0, 1e-4);
    const LabRun baseline = RunLab(Modelled() + Key("F10"));
    EXPECT_LT(ordered.state.Ex, baseline.state.Ex * 0.9f);
    // The markers moved: the edge columns are plain again, the new ones marked.
    const gfx::Bitmap moved = swapped.Shot("moved.png");
    const gfx::Bitmap before = swapped.Shot("filter.png");
    for (int x : {8 * DX + 50, 8 * DX + 160}) {
        int changed = 0;
        for (int y = 14 * R + 1; y < 22 * R; ++y) changed += moved.Get(x, y) != before.Get(x, y);
        EXPECT_GT(changed, 90) << x;
    }
    for (int x : {8 * DX, 78 * DX}) {
        int changed = 0;
        for (int y = 14 * R + 1; y < 22 * R; ++y) changed += moved.Get(x, y) != before.Get(x, y);
        EXPECT_GT(changed, 90) << x;  // the markers left these columns
    }
}

TEST(KbFilter, UpperFrequencyDialog) {
    const LabRun baseline = RunLab(Modelled() + Key("F10"));
    auto type = [](const std::string& v) { return "text \"" + v + "\"\n" + Key("Enter"); };
    // 0 and more than half the sampling rate (25.6 Hz) are refused; 10 is
    // accepted after "Нет" once; Esc then leaves without filtering.
    const LabRun run =
        RunLab(Modelled() + Transformer(3) + Key("Tab") + Key("F9") + "screenshot dialog.png\n" +
               type("0         ") + "screenshot zero.png\n" + type("100 ") + type("10  ") +
               Key("Enter") + type("10  ") + Key("Down") + Key("Enter") +
               "screenshot spectrum.png\n" + Key("Esc") + Key("F10"));
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.state.Fv, 10.0f);
    EXPECT_EQ(run.state.SF, 10);  // the frequency axis: 10 units of 1 Hz
    EXPECT_EQ(run.state.MF, 1.0f);
    ExpectSameRealisation(run.state, baseline.state, 1e-5f, "left without filtering");

    const gfx::Bitmap dialog = run.Shot("dialog.png");
    EXPECT_EQ(dialog.Get(15 * DX + 9, 16 * R), unsigned(WHITE));
    EXPECT_GT(
        lqtest::CountValue(dialog, lqtest::Corners(17 * DX, 15 * R, 44 * DX, 15 * R + 7), BLACK),
        50);
    EXPECT_EQ(lqtest::CountValue(run.Shot("zero.png"), lqtest::Corners(0, 0, 639, 349), CYAN),
              0);  // asked again
    // The spectrum to 10 Hz with both markers back at the edges.
    const gfx::Bitmap spectrum = run.Shot("spectrum.png");
    EXPECT_GT(lqtest::CountValue(spectrum, lqtest::Corners(8 * DX + 1, 14 * R, 78 * DX - 1, 22 * R),
                                 YELLOW),
              200);
    for (int x : {8 * DX, 78 * DX}) {
        const int marked =
            lqtest::CountValue(spectrum, lqtest::Corners(x, 14 * R + 1, x, 22 * R - 1), WHITE) +
            lqtest::CountValue(spectrum, lqtest::Corners(x, 14 * R + 1, x, 22 * R - 1), LIGHTBLUE);
        EXPECT_GT(marked, 80) << x;
    }
}

TEST(KbTransform, ChainedTransformationsWorkOnTheTransformedSignal) {
    // The limiter twice changes nothing more; the histogram after it shows
    // nothing below 0.
    const LabRun once = RunLab(Modelled() + Transformer(4) + Key("Space") + Key("F10"));
    const LabRun twice =
        RunLab(Modelled() + Transformer(4) + Key("Space") + Transformer(4) + Key("Space") +
               Transformer(2) + "screenshot hist.png\n" + Key("Space") + Key("F10"));
    ASSERT_TRUE(once.finished && twice.finished);
    ExpectSameRealisation(twice.state, once.state, 0.0f, "limited twice");
    const gfx::Bitmap hist = twice.Shot("hist.png");
    EXPECT_EQ(lqtest::CountValue(hist, lqtest::Corners(8 * DX, 260, 286, 260), LIGHTGREEN), 0);
    EXPECT_GT(lqtest::CountValue(hist, lqtest::Corners(346, 260, 398, 260), LIGHTGREEN), 40);
}

TEST(KbTransform, EmptyTableAndTransformersBeforeAnyModelling) {
    // The realisation is all zeros: the spectrum is flat at 0, the filter and
    // the limiter keep zeros, and modelling an empty table gives zeros with
    // one full histogram interval (the one that holds 0: 0 ... 1).
    const LabRun run = RunLab(Start() + Transformer(3) + Key("F6") + Key("Space") + Transformer(4) +
                              Key("Space") + Transformer(2) + Key("Space") + Key("Ctrl+F9") +
                              "screenshot empty.png\n" + Key("Space") + Key("F10"));
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, 1);
    for (float y : run.state.Y) ASSERT_EQ(y, 0.0f);
    EXPECT_EQ(run.state.E0, 0.0f);
    EXPECT_EQ(run.state.Ex, 0.0f);
    const gfx::Bitmap shot = run.Shot("empty.png");
    EXPECT_EQ(lqtest::CountValue(shot, lqtest::Corners(346, 260, 398, 260), LIGHTGREEN), 53);
    EXPECT_EQ(lqtest::CountValue(shot, lqtest::Corners(8 * DX, 260, 342, 260), LIGHTGREEN), 0);
}

TEST(KbTransform, HugeParametersNeverCrashTheScreens) {
    auto type = [](const std::string& v) { return "text \"" + v + "\"\n" + Key("Enter"); };
    lqtest::TempDir folder = NewDir();
    const std::string dir = folder.path();
    WriteBytes(dir + "/abs.dat", AbsFile());
    const std::string laws = AddLaw(1, {"-3e38", "3e38"}) + AddLaw(2, {"0", "3e38"}) +
                             AddLaw(4, {"3e38", "3e38"}) + AddLaw(6, {"1e-30", "1e-30"}) +
                             AddLaw(3, {"3e38"});
    const std::string settings = Key("F9") + type("-1e38 ") + type("1e38  ") + type("1e38  ") +
                                 type("-1e38 ") + Key("Enter");
    const std::string run_all = Key("Ctrl+F9") + Key("Space") + Transformer(2) + Key("Space") +
                                Transformer(3) + Key("Ctrl+Right", 20) + Key("F6") + Key("Space") +
                                Transformer(4) + Key("Space") + Transformer(1) + Key("Enter") +
                                Key("Down") + Key("Enter") + Key("Space");
    const LabRun run = RunLab(Start() + laws + run_all + settings + run_all + Key("F8", 3) +
                                  run_all + "screenshot end.png\n" + Key("F10"),
                              {}, std::move(folder));
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.state.N, 5);
    EXPECT_EQ(run.state.X0, -1e38f);
}

}  // namespace
