// Runs the demo program headless under its scripts and checks its pictures.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/gfx/png.h"
#include "tests/support/pixels.h"
#include "tests/support/temp_dir.h"

namespace {

struct DemoRun {
    int status = -1;
    std::string err;
    lqtest::TempDir dir{"host_demo"};  // its working folder, with its screenshots
};

DemoRun RunDemo(const std::string& args, const std::string& script,
                const std::string& screen = "320x240") {
    DemoRun run;
    const std::string cmd = "cd '" + run.dir.path() + "' && LQ_VIDEO=headless LQ_SCREEN=" + screen +
                            " LQ_INPUT='" + std::string(LQ_HOST_SCRIPTS) + "/" + script + "' '" +
                            LQ_HOST_DEMO + "' " + args + " 2>demo_err.txt";
    const int raw = std::system(cmd.c_str());
    std::ifstream in(run.dir.File("demo_err.txt"));
    std::stringstream ss;
    ss << in.rdbuf();
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.err = ss.str();
    return run;
}

TEST(Demo, ScriptedRgbRun) {
    const DemoRun run = RunDemo("", "demo_rgb.txt");
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "input script ended\n");
    std::string err;
    auto shot = gfx::ReadPng(run.dir.File("demo_rgb.png"), &err);
    ASSERT_TRUE(shot) << err;
    EXPECT_FALSE(shot->indexed());
    EXPECT_EQ(shot->width(), 320);
    EXPECT_EQ(shot->height(), 240);
    EXPECT_EQ(shot->Get(2, 2), 0xC0C0C0u);                  // background
    EXPECT_EQ(shot->Get(4, 100), 0x000000u);                // frame
    EXPECT_EQ(shot->Get(20, 60), 0xFF00FFu);                // hatched bar's frame
    EXPECT_EQ(shot->Get(185, 185), 0xC0C0C0u ^ 0xFFFF00u);  // exclusive-or rectangle
    EXPECT_EQ(shot->Get(255, 185), 0x3F3F3Fu);              // inverted rectangle
    // The click at 150,60 left an exclusive-or cross.
    EXPECT_EQ(shot->Get(147, 60) ^ shot->Get(146, 60), 0xFFFFFFu);
    // Typed text "Привет, LQ-8" + "!" after Backspace: the echo line is wider
    // than "Ввод: " alone.
    EXPECT_GT(lqtest::CountValue(*shot, {60, 200, 200, 216}, 0x000000), 60);
    // The menu command reached the program and it wrote it with the 8x8 font.
    EXPECT_GT(lqtest::CountValue(*shot, {8, 222, 120, 230}, 0x000000), 40);
}

TEST(Demo, ScriptedGraphicsRunIsAPalettePng) {
    const DemoRun run = RunDemo("graphics", "demo_graphics.txt");
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "input script ended\n");
    std::string err;
    auto shot = gfx::ReadPng(run.dir.File("demo_graphics.png"), &err);
    ASSERT_TRUE(shot) << err;
    ASSERT_TRUE(shot->indexed());
    EXPECT_EQ(shot->width(), 640);
    EXPECT_EQ(shot->height(), 350);
    EXPECT_EQ(shot->Get(2, 2), 7u);
    EXPECT_EQ(shot->Get(185, 185), 7u ^ 14u);  // YELLOW exclusive-or LIGHTGRAY
    EXPECT_EQ(shot->Get(255, 185), 8u);        // LIGHTGRAY inverted: DARKGRAY
    EXPECT_EQ(shot->ColorAt(2, 2), 0xAAAAAAu);
}

TEST(Demo, MalformedScriptStopsBeforeAnyScreen) {
    const lqtest::TempDir dir("host_demo");
    const std::string path = dir.File("bad_demo.txt");
    std::ofstream(path) << "key a\n\nwiggle 1 2\n";
    const std::string cmd =
        "LQ_VIDEO=headless LQ_INPUT='" + path + "' '" + LQ_HOST_DEMO + "' 2>'" + path + ".err'";
    const int raw = std::system(cmd.c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 2);
    std::ifstream in(path + ".err");
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, path + ":3: unknown action 'wiggle'");
}

}  // namespace
