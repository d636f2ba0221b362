// Scripted headless runs of LQ_8's start, title and main screen: the law
// table keys, the parameter dialog, the number of points and the display
// settings, and the command line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "lab_run.h"
#include "tests/support/palette.h"
#include "tests/support/pixels.h"

namespace {

using namespace lq_8test;

using namespace lqtest::ega;  // colour indices of the 16-colour palette

// EGA high: 8-pixel columns, 14-pixel rows.
constexpr int DX = 8, R = 14;

// The law table's highlight band over row i of the table (screen row i + 2).
int BandPixels(const gfx::Bitmap& shot, int i) {
    const int top = (i + 2) * R;
    // The band is YELLOW mixed into the BLUE window (WHITE) and into the
    // LIGHTGRAY text of the row (LIGHTBLUE).
    return lqtest::CountValue(shot, lqtest::Corners(DX, top, 79 * DX, top + R - 1), WHITE) +
           lqtest::CountValue(shot, lqtest::Corners(DX, top, 79 * DX, top + R - 1), LIGHTBLUE);
}
constexpr int kBandArea = (79 * DX - DX + 1) * R;

TEST(KbMain, TitleAndMainScreen) {
    const LabRun run = RunLab(Start() + "screenshot main.png\n" + Key("F10"));
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.state.N, 0);
    EXPECT_EQ(run.state.Npixel, 512);
    EXPECT_EQ(run.state.NN, 10);
    EXPECT_EQ(run.state.X0, 0.0f);
    EXPECT_EQ(run.state.X1, 10.0f);
    EXPECT_EQ(run.state.Y0, -5.0f);
    EXPECT_EQ(run.state.Y1, 5.0f);

    const gfx::Bitmap title = run.Shot("title.png");
    ASSERT_EQ(title.width(), 640);
    ASSERT_EQ(title.height(), 350);
    EXPECT_EQ(title.Get(0, 0), unsigned(BLACK));      // outline of the title bar
    EXPECT_EQ(title.Get(5, 7), unsigned(LIGHTGRAY));  // its face
    EXPECT_GT(lqtest::CountValue(title, lqtest::Corners(3, 3, 636, 12), BLACK), 100);  // its text
    EXPECT_EQ(title.Get(20, 300), unsigned(BLUE));   // the blue window
    EXPECT_EQ(title.Get(90, 195), unsigned(WHITE));  // the white one inside
    EXPECT_GT(lqtest::CountValue(title, lqtest::Corners(38 * DX, 56, 42 * DX, 63), BLACK),
              20);  // "LQ-8"

    const gfx::Bitmap main = run.Shot("main.png");
    // The highlight on row 0 of the empty table, and nothing on row 1.
    EXPECT_EQ(lqtest::CountValue(main, lqtest::Corners(DX, 2 * R, 79 * DX, 3 * R - 1), WHITE),
              kBandArea);
    EXPECT_EQ(lqtest::CountValue(main, lqtest::Corners(DX, 3 * R, 79 * DX, 4 * R - 1), BLUE),
              kBandArea);
    // The key-help bar.
    EXPECT_EQ(main.Get(5, 340), unsigned(LIGHTGRAY));
    EXPECT_GT(lqtest::CountValue(main, lqtest::Corners(3, 339, 636, 346), BLACK), 300);
    // The six rectangles of the transformer list share their left edge (the
    // heading's panel covers their top line).
    EXPECT_EQ(
        lqtest::CountValue(main, lqtest::Corners(20 * DX, 15 * R + 1, 20 * DX, 21 * R), LIGHTGRAY),
        6 * R);
    // The generator box.
    EXPECT_EQ(lqtest::CountValue(main, lqtest::Corners(3 * DX, 14 * R, 3 * DX, 18 * R), LIGHTGRAY),
              4 * R + 1);
    // The ticks and the outline of the display-settings picture.
    EXPECT_EQ(
        lqtest::CountValue(main, lqtest::Corners(54 * DX, 18 * R, 54 * DX, 18 * R + 3), LIGHTGRAY),
        4);
    EXPECT_EQ(
        lqtest::CountValue(main, lqtest::Corners(64 * DX, 18 * R, 64 * DX, 18 * R + 3), LIGHTGRAY),
        4);
    EXPECT_EQ(
        lqtest::CountValue(main, lqtest::Corners(64 * DX, 14 * R, 64 * DX + 4, 14 * R), LIGHTGRAY),
        5);
    EXPECT_EQ(
        lqtest::CountValue(main, lqtest::Corners(54 * DX, 14 * R, 64 * DX, 14 * R), LIGHTGRAY),
        10 * DX + 1);
    // The decorative histogram: ten GREEN bars standing on row 22.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(main.Get((54 + i) * DX + 4, 22 * R), unsigned(GREEN)) << i;
}

TEST(KbMain, AddALawWithInsTheMenuAndTheDialog) {
    const LabRun run = RunLab(Start() + Key("Ins") + "screenshot menu.png\n" + Key("Enter") +
                              "screenshot dialog.png\n" + "text \"-1 \"\n" + Key("Enter") +
                              "text \"1 \"\n" + Key("Enter") + "screenshot confirm.png\n" +
                              Key("Down") + Key("Enter") + "screenshot table.png\n" + Key("F10"));
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.state.N, 1);
    EXPECT_EQ(run.state.Type[0], 1);
    EXPECT_EQ(run.state.X[0][0], -1.0f);
    EXPECT_EQ(run.state.X[1][0], 1.0f);

    // The law menu opens over row 0 (CYAN panel, RED light box).
    const gfx::Bitmap menu = run.Shot("menu.png");
    EXPECT_EQ(menu.Get(4 * DX + 1, 2 * R + 1), unsigned(CYAN));
    EXPECT_GT(lqtest::CountValue(menu, lqtest::Corners(4 * DX, 2 * R, 30 * DX, 10 * R), RED), 100);

    // The dialog: a WHITE window, the name in BLACK, the first field in BLUE.
    const gfx::Bitmap dialog = run.Shot("dialog.png");
    EXPECT_EQ(dialog.Get(90, 130), unsigned(WHITE));
    EXPECT_GT(lqtest::CountValue(dialog, lqtest::Corners(10 * DX, 4 * R, 70 * DX, 5 * R), BLACK),
              50);
    EXPECT_GT(lqtest::CountValue(
                  dialog, lqtest::Corners(36 * DX + 1, 6 * R - 2, 36 * DX + 80, 6 * R + 8), BLUE),
              200);
    EXPECT_GT(
        lqtest::CountValue(dialog, lqtest::Corners(12 * DX, 7 * R, 36 * DX, 7 * R + 7), BLACK),
        50);  // second label
    // The field's BROWN frame: 8 characters wide, from (36 DX, 6 DY_ - dy).
    const int fx = 36 * DX, fy = 6 * R - 3;
    EXPECT_EQ(lqtest::CountValue(dialog, lqtest::Corners(fx, fy, fx + 8 * 8 + 10, fy), 6),
              8 * 8 + 11);
    EXPECT_EQ(lqtest::CountValue(dialog, lqtest::Corners(fx, fy, fx, fy + 14), 6), 15);

    // The confirmation over the dialog.
    const gfx::Bitmap confirm = run.Shot("confirm.png");
    EXPECT_EQ(confirm.Get(2 * DX + 1, 3 * R + 1), unsigned(CYAN));

    // The table shows the law on the highlighted row 0; row 1 is empty.
    const gfx::Bitmap table = run.Shot("table.png");
    EXPECT_EQ(BandPixels(table, 0), kBandArea);
    EXPECT_GT(lqtest::CountValue(table, lqtest::Corners(DX, 2 * R, 79 * DX, 3 * R - 1), LIGHTBLUE),
              200);
    EXPECT_EQ(lqtest::CountValue(table, lqtest::Corners(DX, 3 * R, 79 * DX, 4 * R - 1), BLUE),
              kBandArea);
    EXPECT_EQ(lqtest::CountValue(table, lqtest::Corners(0, 0, 639, 349), CYAN), 0);  // menus closed
}

TEST(KbMain, RefusedParametersRepeatTheDialog) {
    struct Case {
        const char* what;
        int kind;
        std::vector<std::string> refused, accepted;
    } cases[] = {
        {"uniform minimum = maximum", 1, {"3", "3"}, {"0", "1"}},
        {"arcsine frequency 0", 4, {"0", "1"}, {"2", "1.5"}},
        {"Poisson above the bound", 5, {"103.98"}, {"103.97"}},
        {"Poisson 0", 5, {"0"}, {"4"}},
        {"normal mean beyond float", 2, {"1e39", "1"}, {"0", "1"}},
        {"exponential beyond float", 3, {"-1e39"}, {"2"}},
        {"Weibull shape below 0", 6, {"1", "-1"}, {"1", "2"}},
    };
    for (const Case& c : cases) {
        std::string script = Start() + Key("Ins") + Key("Down", c.kind - 1) + Key("Enter");
        for (const auto& v : c.refused) script += "text \"" + v + " \"\n" + Key("Enter");
        script += "screenshot again.png\n";
        for (const auto& v : c.accepted) script += "text \"" + v + " \"\n" + Key("Enter");
        script += Key("Down") + Key("Enter") + Key("F10");
        const LabRun run = RunLab(script);
        ASSERT_TRUE(run.finished) << c.what;
        EXPECT_EQ(run.state.Type[0], c.kind) << c.what;
        EXPECT_EQ(run.state.X[0][0], std::stof(c.accepted[0])) << c.what;
        if (c.accepted.size() > 1) {
            EXPECT_EQ(run.state.X[1][0], std::stof(c.accepted[1])) << c.what;
        }
        // The dialog came again, without the confirmation.
        const gfx::Bitmap again = run.Shot("again.png");
        EXPECT_EQ(lqtest::CountValue(again, lqtest::Corners(0, 0, 639, 349), CYAN), 0) << c.what;
        EXPECT_EQ(again.Get(90, 130), unsigned(WHITE)) << c.what;
    }
}

TEST(KbMain, NoInTheConfirmationRepeatsTheDialog) {
    const LabRun run = RunLab(Start() + Key("Ins") + Key("Enter") + "text \"2 \"\n" + Key("Enter") +
                              "text \"5 \"\n" + Key("Enter") + Key("Enter") /* "Нет" */ +
                              "screenshot again.png\n" + Key("Enter") + "text \"7 \"\n" +
                              Key("Enter") + Key("Down") + Key("Enter") + Key("F10"));
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.state.X[0][0], 2.0f);  // kept as entered
    EXPECT_EQ(run.state.X[1][0], 7.0f);
    EXPECT_EQ(lqtest::CountValue(run.Shot("again.png"), lqtest::Corners(0, 0, 639, 349), CYAN), 0);
}

TEST(KbMain, EmptyRowsFromEscAndTheEnterKeyOnAnEmptyTable) {
    struct Case {
        const char* what;
        std::string keys;
        int n;
    } cases[] = {
        // Enter on the empty table does nothing (a menu would swallow F10).
        {"Enter at start", Key("Enter"), 0},
        {"Ins, Esc", Key("Ins") + Key("Esc"), 1},
        {"law, Enter, Esc", AddLaw(3, {"2"}) + Key("Enter") + Key("Esc"), 1},
        {"Del at start", Key("Del"), 1},
        {"Del of the only law", AddLaw(3, {"2"}) + Key("Del"), 1},
    };
    for (const Case& c : cases) {
        const LabRun run = RunLab(Start() + c.keys + Key("F10"));
        ASSERT_TRUE(run.finished) << c.what;
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_EQ(run.state.N, c.n) << c.what;
        EXPECT_EQ(run.state.Type[0], 0) << c.what;
    }
}

TEST(KbMain, EightLawsAtMost) {
    std::string script = Start();
    for (int i = 0; i < 8; ++i) script += Key("Ins") + Key("Esc");
    const LabRun run = RunLab(script + Key("Ins") + Key("F10"));
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.state.N, 8);
}

TEST(KbMain, DelMovesTheRowsBelowUp) {
    const LabRun run = RunLab(Start() + AddLaw(1, {"0", "1"}) + AddLaw(3, {"2"}) +
                              AddLaw(5, {"3"}) + AddLaw(2, {"0", "1"}) + Key("Up", 2) + Key("Del") +
                              "screenshot del.png\n" + Key("F10"));
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.state.N, 3);
    const int kinds[4] = {1, 5, 2, 0};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(run.state.Type[i], kinds[i]) << i;
    EXPECT_EQ(run.state.X[0][1], 3.0f);
    EXPECT_EQ(run.state.X[1][2], 1.0f);
    const gfx::Bitmap shot = run.Shot("del.png");
    EXPECT_EQ(BandPixels(shot, 0), kBandArea);  // the highlight is back on row 0
    EXPECT_EQ(lqtest::CountValue(shot, lqtest::Corners(DX, 3 * R, 79 * DX, 4 * R - 1), WHITE), 0);
    EXPECT_GT(lqtest::CountValue(shot, lqtest::Corners(DX, 3 * R, 79 * DX, 4 * R - 1), LIGHTGRAY),
              100);
    EXPECT_EQ(lqtest::CountValue(shot, lqtest::Corners(DX, 5 * R, 79 * DX, 6 * R - 1), BLUE),
              kBandArea);  // row 3 gone
}

TEST(KbMain, HighlightFollowsUpAndDown) {
    const LabRun run =
        RunLab(Start() + AddLaw(3, {"1"}) + AddLaw(3, {"2"}) + AddLaw(3, {"3"}) + Key("Up") +
               "screenshot up.png\n" + Key("Up", 5) + "screenshot top.png\n" + Key("Down", 9) +
               "screenshot bottom.png\n" + Key("F10"));
    ASSERT_TRUE(run.finished);
    struct Case {
        const char* shot;
        int row;
    } cases[] = {{"up.png", 1}, {"top.png", 0}, {"bottom.png", 2}};
    for (const Case& c : cases) {
        const gfx::Bitmap shot = run.Shot(c.shot);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(BandPixels(shot, i), i == c.row ? kBandArea : 0) << c.shot << " row " << i;
    }
}

TEST(KbMain, F8StepsTheNumberOfPoints) {
    struct Case {
        int presses, npixel;
    } cases[] = {{1, 1024}, {3, 4096}, {4, 128}, {5, 256}, {6, 512}};
    for (const Case& c : cases) {
        const LabRun run =
            RunLab(Start() + Key("F8", c.presses) + "screenshot n.png\n" + Key("F10"));
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.state.Npixel, c.npixel) << c.presses;
        // The label's box is wiped and written again inside the generator box.
        EXPECT_GT(
            lqtest::CountValue(run.Shot("n.png"),
                               lqtest::Corners(4 * DX, 17 * R, 12 * DX, 17 * R + 8), LIGHTGRAY),
            20);
    }
}

TEST(KbMain, F9SettingsAndTheirCorrections) {
    const std::string keep = Key("Enter");
    auto type = [](const std::string& v) { return "text \"" + v + "\"\n" + Key("Enter"); };
    struct Case {
        const char* what;
        std::string keys;  // after F9
        float x0, x1, y0, y1;
        int nn;
    } cases[] = {
        {"NN 2 gives 8", keep + keep + keep + keep + type("2 "), 0, 10, -5, 5, 8},
        {"NN 100 gives 64", keep + keep + keep + keep + type("100"), 0, 10, -5, 5, 64},
        {"NN 4 stays", keep + keep + keep + keep + type("4 "), 0, 10, -5, 5, 4},
        {"X0 = X1 repeats the five fields",
         type("5 ") + type("5 ") + keep + keep + keep + keep + type("6 ") + keep + keep + keep, 5,
         6, -5, 5, 10},
        {"Y0 above Y1 repeats",
         keep + keep + type("-6 ") + keep + keep + keep + keep + type("6 ") + keep + keep, 0, 10,
         -5, 6, 10},
        {"X1 beyond float repeats",
         keep + type("1e39") + keep + keep + keep + keep + type("20  ") + keep + keep + keep, 0, 20,
         -5, 5, 10},
        {"a span beyond float repeats",
         type("-3e38") + type("3e38") + keep + keep + keep + type("-1e38 ") + type("1e38  ") +
             keep + keep + keep,
         -1e38f, 1e38f, -5, 5, 10},
        // Spans so narrow that the histogram interval rounds to 0 or the top
        // of the spectrum is beyond float.
        {"a value range too narrow for its intervals repeats",
         keep + keep + type("1e-45 ") + type("0     ") + keep + keep + keep + type("5 ") +
             type("-5 ") + keep,
         0, 10, -5, 5, 10},
        {"a time span too short for its spectrum repeats",
         type("0 ") + type("1e-38 ") + keep + keep + keep + keep + type("1e-30 ") + keep + keep +
             keep,
         0, 1e-30f, -5, 5, 10},
    };
    for (const Case& c : cases) {
        const LabRun run = RunLab(Start() + Key("F9") + c.keys + Key("F10"));
        ASSERT_TRUE(run.finished) << c.what;
        EXPECT_EQ(run.state.X0, c.x0) << c.what;
        EXPECT_EQ(run.state.X1, c.x1) << c.what;
        EXPECT_EQ(run.state.Y0, c.y0) << c.what;
        EXPECT_EQ(run.state.Y1, c.y1) << c.what;
        EXPECT_EQ(run.state.NN, c.nn) << c.what;
    }
}

TEST(KbMain, F9FieldsStandOverTheLabels) {
    const LabRun run =
        RunLab(Start() + Key("F9") + "screenshot x0.png\n" + Key("Enter") + "screenshot x1.png\n" +
               Key("Enter", 3) + "screenshot nn.png\n" + Key("Enter") + Key("F10"));
    ASSERT_TRUE(run.finished);
    struct Case {
        const char* shot;
        int x, y, width, height;  // the field's box
    } cases[] = {
        {"x0.png", 52 * DX, 19 * R - 3, 6 * 8 + 10, 8 + 6},
        {"x1.png", 62 * DX, 19 * R - 3, 6 * 8 + 10, 8 + 6},
        {"nn.png", 54 * DX, 22 * R + 2, 3 * 8 + 10, 8 + 7},
    };
    for (const Case& c : cases) {
        const gfx::Bitmap shot = run.Shot(c.shot);
        // Framed in BROWN, filled in WHITE while it is edited.
        EXPECT_EQ(lqtest::CountValue(shot, lqtest::Corners(c.x, c.y, c.x + c.width, c.y), 6),
                  c.width + 1)
            << c.shot;
        EXPECT_EQ(lqtest::CountValue(
                      shot, lqtest::Corners(c.x + c.width, c.y, c.x + c.width, c.y + c.height), 6),
                  c.height + 1)
            << c.shot;
        EXPECT_GT(
            lqtest::CountValue(
                shot, lqtest::Corners(c.x + 1, c.y + 1, c.x + c.width - 1, c.y + c.height - 1),
                WHITE),
            100)
            << c.shot;
    }
}

TEST(KbMain, ArcsineLineShowsTheAmplitudeFirst) {
    // f = 2, Um = 1.5: the table line reads "1.500000*cos(2*Pi*2.000000...";
    // the same line typed as the arcsine with f and Um exchanged differs.
    const LabRun a =
        RunLab(Start() + AddLaw(4, {"2", "1.5"}) + Key("Down") + "screenshot a.png\n" + Key("F10"));
    const LabRun b =
        RunLab(Start() + AddLaw(4, {"1.5", "2"}) + Key("Down") + "screenshot b.png\n" + Key("F10"));
    ASSERT_TRUE(a.finished && b.finished);
    EXPECT_EQ(a.state.X[0][0], 2.0f);
    EXPECT_EQ(a.state.X[1][0], 1.5f);
    const gfx::Bitmap sa = a.Shot("a.png"), sb = b.Shot("b.png");
    // "Арксинуса  : " is 13 characters from column 2; the amplitude follows.
    int differ = 0;
    for (int y = 2 * R; y < 3 * R; ++y)
        for (int x = 15 * DX; x < 60 * DX; ++x) differ += sa.Get(x, y) != sb.Get(x, y);
    EXPECT_GT(differ, 20);
    int same = 0;
    for (int y = 2 * R; y < 3 * R; ++y)
        for (int x = 2 * DX; x < 15 * DX; ++x) same += sa.Get(x, y) == sb.Get(x, y);
    EXPECT_EQ(same, 13 * DX * R);
}

TEST(KbCommandLine, UsageText) {
    const LabRun run = RunLab("", {"?"});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, 0);
    const std::string lines[12] = {
        "---------------- LQ_8 ---------------------",
        "     Исследование сучайных процессов       ",
        "лабораторная работа из пакета ZUR-ПРАКТИКУМ",
        "",
        "",
        " Параметры запуска: LQ_8 [<GrDr>] [<GrMod>]",
        " GrDr             GrMod",
        " 0 - DETECT",
        " 1 - CGA   ",
        " 3 - EGA          1 -  EGAHI - По умолчанию",
        "                  0 -  EGALO",
        " 9 - VGA",
    };
    std::vector<std::string> got;
    size_t pos = 0;
    while (pos < run.out.size()) {
        const size_t end = run.out.find('\n', pos);
        got.push_back(run.out.substr(pos, end - pos));
        if (end == std::string::npos) break;
        pos = end + 1;
    }
    ASSERT_EQ(got.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        if (!lines[i].empty()) {
            EXPECT_EQ(got[size_t(i)], lines[i]) << i;
        }
    }
    EXPECT_NE(got[4].find("3.0"), std::string::npos);
    EXPECT_NE(got[4].find("1995"), std::string::npos);
    // "?..." counts as well; so does "?" with more arguments.
    EXPECT_EQ(RunLab("", {"?help", "3"}).status, 0);
}

TEST(KbCommandLine, DriverAndMode) {
    struct Case {
        std::vector<std::string> args;
        int width, height, row;
    } cases[] = {
        {{}, 640, 350, 14},
        {{"3", "1", "5"}, 640, 350, 14},  // three arguments: the defaults
        {{"9", "2"}, 640, 480, 19},
        {{"9", "1"}, 640, 350, 14},
        {{"3"}, 640, 350, 14},    // one argument: the driver, mode stays 1
        {{"0"}, 640, 480, 19},    // automatic detection
        {{"abc"}, 640, 480, 19},  // no number reads as 0
    };
    for (const Case& c : cases) {
        const LabRun run = RunLab(Start() + "screenshot main.png\n" + Key("F10"), c.args);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.status, 1);
        const gfx::Bitmap shot = run.Shot("main.png");
        EXPECT_EQ(shot.width(), c.width);
        EXPECT_EQ(shot.height(), c.height);
        // The highlight is one screen row high, whatever the resolution.
        const int top = 2 * c.row;
        EXPECT_EQ(
            lqtest::CountValue(shot, lqtest::Corners(DX, top, 79 * DX, top + c.row - 1), WHITE),
            (79 * DX - DX + 1) * c.row);
        EXPECT_EQ(
            lqtest::CountValue(shot, lqtest::Corners(DX, top + c.row, 79 * DX, top + c.row), WHITE),
            0);
    }
}

TEST(KbCommandLine, GraphicsFailure) {
    // Driver 7 is an adapter that is not there; 3 with mode 7 a mode EGA lacks.
    for (const auto& args : {std::vector<std::string>{"7"}, std::vector<std::string>{"3", "7"}}) {
        const LabRun run = RunLab("", args);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, "\n Ошибка инициализации графики.\n");
    }
}

}  // namespace
