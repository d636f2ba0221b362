// The headless screen driven by a script: the events each action becomes,
// screenshots of a settled screen, and the end of the script.
#include <gtest/gtest.h>

#include "platform/gfx/painter.h"
#include "platform/gfx/png.h"
#include "platform/host/screen.h"
#include "tests/support/temp_dir.h"

namespace {

using host::Event;
using host::EventType;
using host::Key;
using host::MouseButton;

// Replays scripts held in strings on a headless screen and compares what comes back: the events
// from WaitEvent and the PNG files written on the way. Settings built from the parsed text open
// the screen, and events are flattened to short strings so that a whole run compares as one
// vector. WaitEvent moves the script forward, and a screenshot is taken inside the call that
// reaches it, so drawing must be finished before that call. Cases that end the process run as
// death tests.
host::Settings ScriptSettings(const std::string& text) {
    host::Settings s;
    s.headless = true;
    auto script = std::make_shared<host::Script>();
    std::string err;
    EXPECT_TRUE(host::ParseScript(text, "t", script.get(), &err)) << err;
    s.script = script;
    return s;
}

// With exit_at_end left false, WaitEvent returns false when the script runs out and the test can
// go on to check results. A failed Open is recorded by the non-fatal EXPECT and still returned as
// null, so tests that use the screen in their own process ASSERT it first.
std::unique_ptr<host::Screen> OpenScreen(const std::string& script, host::ScreenKind kind, int w,
                                         int h, bool exit_at_end = false) {
    std::string err;
    auto screen = host::Screen::Open(
        {.title = "test", .kind = kind, .width = w, .height = h, .exit_at_script_end = exit_at_end},
        ScriptSettings(script), &err);
    EXPECT_TRUE(screen) << err;
    return screen;
}

// One event as a short line, to compare whole sequences.
std::string Describe(const Event& e) {
    auto mouse = [&](const char* what) {
        return std::string(what) + " " + std::to_string(e.x) + "," + std::to_string(e.y);
    };
    auto button = [&] { return e.button == MouseButton::Right ? " R" : " L"; };
    switch (e.type) {
        case EventType::KeyDown:
            // Modifiers print as their raw bits, so Shift shows as m1 and Ctrl as m2. The quotes
            // keep an empty text visible.
            return "down " + std::string(host::KeyName(e.key)) + " m" + std::to_string(e.mods) +
                   " '" + e.text + "'";
        case EventType::KeyUp:
            return "up " + std::string(host::KeyName(e.key));
        case EventType::MouseMove:
            return mouse("move") + " b" + std::to_string(e.buttons);
        case EventType::MouseDown:
            return mouse("press") + button() + " x" + std::to_string(e.clicks);
        case EventType::MouseUp:
            return mouse("release") + button();
        case EventType::Script: {
            std::string s = e.script.kind == host::ScriptCommand::Kind::Menu
                                ? "menu @" + e.script.window_title
                                : "control " + std::to_string(e.script.control_id);
            // The path loop runs for both kinds; a control has no path here, so its line goes
            // straight from the id to the click.
            for (const auto& item : e.script.menu_path) s += " /" + item;
            // The click is printed as the enumerator's number, so reordering ScriptCommand::Click
            // would change the expected "c2" of a double click.
            if (e.script.kind == host::ScriptCommand::Kind::Control)
                s += " c" + std::to_string(int(e.script.click));
            return s + " line " + std::to_string(e.script.line);
        }
        default:
            return "other";
    }
}

TEST(Headless, EveryActionBecomesItsEvents) {
    auto screen = OpenScreen(
        "key Ctrl+F9\n"
        "key Shift+a\n"
        "text \"Яb \"\n"
        "click 5 6\n"
        "dclick 7 8\n"
        "rclick 1 1\n"
        "drag 1 2 30 4\n"
        "menu @\"Окно\" Файл/Выход\n"
        "control 3 dclick\n",
        host::ScreenKind::Graphics, 64, 32);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->headless());
    std::vector<std::string> got;
    Event e;
    while (screen->WaitEvent(&e)) {
        Event polled;
        EXPECT_FALSE(screen->PollEvent(&polled));  // a script hands out nothing to a poll
        got.push_back(Describe(e));
    }
    // Each character of a text becomes its own down and up; 'Я' has no key of its own, so it
    // arrives as Other with the character in the text. A dclick is one move and two full press and
    // release pairs, counted x1 then x2. A drag moves to its start with no button, presses, moves
    // with b1 while the button is held, and releases at its end.
    const std::vector<std::string> want = {
        "down F9 m2 ''",       "up F9",
        "down A m1 'A'",       "up A",
        "down Other m0 'Я'",   "up Other",
        "down B m0 'b'",       "up B",
        "down Space m0 ' '",   "up Space",
        "move 5,6 b0",         "press 5,6 L x1",
        "release 5,6 L",       "move 7,8 b0",
        "press 7,8 L x1",      "release 7,8 L",
        "press 7,8 L x2",      "release 7,8 L",
        "move 1,1 b0",         "press 1,1 R x1",
        "release 1,1 R",       "move 1,2 b0",
        "press 1,2 L x1",      "move 30,4 b1",
        "release 30,4 L",      "menu @Окно /Файл /Выход line 8",
        "control 3 c2 line 9",
    };
    EXPECT_EQ(got, want);
    // The drag ended at 30,4, and the menu and control commands after it leave the pointer there.
    EXPECT_EQ(screen->mouse(), (gfx::Point{30, 4}));
}

TEST(Headless, ScreenshotShowsTheScreenWhenTheProgramWaits) {
    const lqtest::TempDir folder("headless");
    const std::string dir = folder.path() + "/";
    auto screen = OpenScreen(
        "key Enter\nscreenshot " + dir + "g1.png\nkey Esc\nscreenshot " + dir + "g2.png\n",
        host::ScreenKind::Graphics, 40, 20);
    ASSERT_TRUE(screen);
    gfx::Bitmap& bm = screen->bitmap();
    ASSERT_TRUE(bm.indexed());
    gfx::Painter p(bm);
    p.FillRect({0, 0, 40, 20}, 1);  // BLUE
    Event e;
    ASSERT_TRUE(screen->WaitEvent(&e));  // Enter down
    ASSERT_TRUE(screen->WaitEvent(&e));  // Enter up
    p.FillRect({10, 5, 20, 15}, 14);     // YELLOW, drawn before the program waits again
    ASSERT_TRUE(screen->WaitEvent(&e));  // the screenshot is taken here, then Esc comes
    EXPECT_EQ(e.key, Key::Esc);
    p.SetOp(gfx::DrawOp::Xor);
    // This overlaps the yellow square only in columns 15 to 19, where 14 ^ 14 gives 0; over blue,
    // 1 ^ 14 gives 15. The first picture is already written, so it must not show any of this.
    p.FillRect({15, 0, 40, 20}, 14);
    // This is the release of Esc; the second screenshot waits for the next call.
    ASSERT_TRUE(screen->WaitEvent(&e));
    EXPECT_FALSE(screen->WaitEvent(&e));  // second screenshot, then the end

    std::string err;
    auto g1 = gfx::ReadPng(dir + "g1.png", &err);
    ASSERT_TRUE(g1) << err;
    ASSERT_TRUE(g1->indexed());  // a palette PNG
    EXPECT_EQ(g1->width(), 40);
    EXPECT_EQ(g1->Get(0, 0), 1u);
    EXPECT_EQ(g1->Get(10, 5), 14u);
    // Right and bottom edges are exclusive: {10, 5, 20, 15} fills x 10 to 19 and y 5 to 14, so
    // 19,14 is the last yellow pixel and 20,14 is still blue.
    EXPECT_EQ(g1->Get(19, 14), 14u);
    EXPECT_EQ(g1->Get(20, 14), 1u);
    // Get returns the palette index, while ColorAt looks it up and returns the RGB colour.
    EXPECT_EQ(g1->ColorAt(12, 7), 0xFFFF55u);
    auto g2 = gfx::ReadPng(dir + "g2.png", &err);
    ASSERT_TRUE(g2) << err;
    EXPECT_EQ(g2->Get(12, 7), 14u);
    EXPECT_EQ(g2->Get(17, 7), 0u);   // YELLOW ^ YELLOW
    EXPECT_EQ(g2->Get(30, 2), 15u);  // YELLOW over BLUE gives WHITE
}

TEST(Headless, RgbScreenshotAndResize) {
    const lqtest::TempDir dir("headless");
    const std::string path = dir.File("rgb_screen.png");
    auto screen = OpenScreen("screenshot " + path + "\n", host::ScreenKind::Resizable, 30, 20);
    ASSERT_TRUE(screen);
    screen->Resize(50, 10);
    EXPECT_EQ(screen->bitmap().width(), 50);
    EXPECT_FALSE(screen->bitmap().indexed());
    // The painter is made after Resize so that it draws on the 50 by 10 bitmap, and the fill
    // covers all of it, so the result does not depend on what Resize left there.
    gfx::Painter p(screen->bitmap());
    p.FillRect({0, 0, 50, 10}, 0xC0C0C0);
    p.Line({0, 9}, {49, 0}, 0xFF0000);
    Event e;
    // The script holds only a screenshot, which is no event: this single call writes the file and
    // then reports the end.
    EXPECT_FALSE(screen->WaitEvent(&e));
    std::string err;
    auto shot = gfx::ReadPng(path, &err);
    ASSERT_TRUE(shot) << err;
    EXPECT_FALSE(shot->indexed());
    EXPECT_EQ(*shot, screen->bitmap());
}

// EXPECT_EXIT runs the block in a child process and matches its stderr. If WaitEvent returned
// false instead of ending the process, the exit with 0 would fail the test.
TEST(HeadlessDeathTest, EndOfScriptEndsTheProgramWithStatus3) {
    EXPECT_EXIT(
        {
            auto screen = OpenScreen("key a\n", host::ScreenKind::Graphics, 16, 16, true);
            Event e;
            while (screen->WaitEvent(&e)) {
            }
            std::exit(0);  // not reached
        },
        testing::ExitedWithCode(3), "^input script ended\n$");
}

// The script pointer stays null and exit_at_script_end is not set, yet the first wait must end the
// process with 3 instead of blocking, with a message that mentions LQ_INPUT.
TEST(HeadlessDeathTest, NoScriptMeansNoInput) {
    EXPECT_EXIT(
        {
            host::Settings s;
            s.headless = true;
            std::string err;
            auto screen = host::Screen::Open({.title = "x", .width = 8, .height = 8}, s, &err);
            Event e;
            screen->WaitEvent(&e);
            std::exit(0);
        },
        testing::ExitedWithCode(3), "input script ended .*LQ_INPUT");
}

TEST(HeadlessDeathTest, FailedScreenshotNamesTheLine) {
    EXPECT_EXIT(
        {
            auto screen = OpenScreen("key a\nscreenshot /nonexistent-dir/x.png\n",
                                     host::ScreenKind::Graphics, 8, 8);
            Event e;
            while (screen->WaitEvent(&e)) {
            }
            std::exit(0);
        },
        testing::ExitedWithCode(2), "t:2: /nonexistent-dir/x.png: cannot write");
}

}  // namespace
