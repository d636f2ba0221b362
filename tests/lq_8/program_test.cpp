// The program as a student starts it: the executable with an input script
// on the headless screen, its exit status and the demo lab of scripts/demo.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "lab_run.h"
#include "platform/gfx/png.h"
#include "tests/support/palette.h"
#include "tests/support/pixels.h"

namespace {

using namespace lq_8test;

using namespace lqtest::ega;  // colour indices of the 16-colour palette
constexpr int DX = 8, R = 14;

struct Result {
    int status = -1;
    std::string out, err;
};

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs the executable in `dir` with the script file (none: no LQ_INPUT).
Result RunProgram(const std::string& dir, const std::string& script, const std::string& args = "") {
    std::string command = "cd '" + dir + "' && LQ_VIDEO=headless LQ_CLOCK=36000 ";
    if (!script.empty()) command += "LQ_INPUT='" + script + "' ";
    command += std::string("'") + LQ_8_EXE + "' " + args + " >out.txt 2>err.txt </dev/null";
    const int raw = std::system(command.c_str());
    Result r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = ReadText(dir + "/out.txt");
    r.err = ReadText(dir + "/err.txt");
    return r;
}

std::string WriteScript(const std::string& dir, const std::string& text) {
    const std::string path = dir + "/script.lqs";
    std::ofstream(path) << text;
    return path;
}

gfx::Bitmap Shot(const std::string& path) {
    std::string err;
    auto bmp = gfx::ReadPng(path, &err);
    EXPECT_TRUE(bmp.has_value()) << path << ": " << err;
    return bmp ? *bmp : gfx::Bitmap(640, 350, gfx::PixelFormat::Indexed);
}

TEST(KbProgram, ExitStatus) {
    struct Case {
        const char* what;
        std::string script;  // empty: none
        std::string args;
        int status;
    } cases[] = {
        {"F10 after the title", Key("Space") + Key("F10"), "", 1},
        {"F10 on the title screen is only a key", Key("F10") + Key("F10"), "", 1},
        {"usage text", "", "'?'", 0},
        {"graphics failure", "", "7", 0},
        {"the script used up", Key("Space"), "", 3},
    };
    for (const Case& c : cases) {
        const lqtest::TempDir scoped = NewDir();
        const std::string& dir = scoped.path();
        const Result r =
            RunProgram(dir, c.script.empty() ? "" : WriteScript(dir, c.script), c.args);
        EXPECT_EQ(r.status, c.status) << c.what << ": " << r.err;
    }
}

TEST(KbProgram, HelpAndVersionAnswerWithoutAScreen) {
    const lqtest::TempDir scoped = NewDir();
    const Result usage = RunProgram(scoped.path(), "", "'?'");
    const Result help = RunProgram(scoped.path(), "", "--help");
    EXPECT_EQ(help.status, 0);
    // The usage lines of "?" come first, then the settings and keys.
    EXPECT_EQ(help.out.rfind(usage.out, 0), 0u) << help.out;
    for (const char* part : {"LQ_VIDEO=headless", "LQ_CLOCK", "Print Screen", "F2"})
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
    const Result version = RunProgram(scoped.path(), "", "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("lq_8 ") + LQ_VERSION + "\n");
}

TEST(KbProgram, DemoLab) {
    const lqtest::TempDir scoped = NewDir();
    const std::string& dir = scoped.path();
    const Result r = RunProgram(dir, LQ_8_DEMO);
    // The demo ends with its script, as the run command expects.
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_NE(r.err.find("input script ended"), std::string::npos) << r.err;

    const gfx::Bitmap table = Shot(dir + "/05-law-table.png");
    // The first law in LIGHTGRAY, the second one under the highlight.
    EXPECT_GT(
        lqtest::CountValue(table, lqtest::Corners(2 * DX, 2 * R, 78 * DX, 3 * R - 1), LIGHTGRAY),
        100);
    EXPECT_GT(
        lqtest::CountValue(table, lqtest::Corners(2 * DX, 3 * R, 78 * DX, 4 * R - 1), LIGHTBLUE),
        100);

    // Realisation and histogram: the harmonic of amplitude 2 and the noise
    // spread the bars over -3 ... 3.
    const gfx::Bitmap model = Shot(dir + "/06-realisation-and-histogram.png");
    EXPECT_GT(
        lqtest::CountValue(model, lqtest::Corners(8 * DX, 3 * R, 78 * DX, 10 * R), LIGHTGREEN),
        1000);
    EXPECT_GT(
        lqtest::CountValue(model, lqtest::Corners(8 * DX, 21 * R, 78 * DX, 21 * R), LIGHTGREEN),
        300);

    // The spectrum up to 4 Hz and the filtered realisation under the original.
    const gfx::Bitmap band = Shot(dir + "/09-filter-band.png");
    EXPECT_GT(lqtest::CountValue(band, lqtest::Corners(DX, 13 * R, 79 * DX, 14 * R), YELLOW), 100);
    const gfx::Bitmap filtered = Shot(dir + "/10-filtered.png");
    EXPECT_GT(
        lqtest::CountValue(filtered, lqtest::Corners(8 * DX, 161 + 3 * R, 78 * DX, 161 + 10 * R),
                           LIGHTGREEN),
        500);
    EXPECT_GT(lqtest::CountValue(filtered,
                                 lqtest::Corners(2 * DX, 161 + 2 * R, 78 * DX, 161 + 3 * R), WHITE),
              200);

    // Back on the main screen at the end.
    const gfx::Bitmap end = Shot(dir + "/12-main-again.png");
    EXPECT_EQ(end.Get(21 * DX, 15 * R + 7), unsigned(BLUE));
    EXPECT_EQ(lqtest::CountValue(end, lqtest::Corners(0, 0, 639, 349), CYAN), 0);
}

}  // namespace
