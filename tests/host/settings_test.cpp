// Environment settings of the host, and key names.
#include "platform/host/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "tests/support/temp_dir.h"

namespace {

// The parsers return false on refusal and write through pointers on success. The sizes refused
// lack a half, carry a sign, extra text or a space, or, like 10x10, are well formed but have
// refused values.
TEST(Settings, ParseValues) {
    int w = 0, h = 0, z = 0;
    double t = 0;
    EXPECT_TRUE(host::ParseScreenSize("800x600", &w, &h));
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    for (const char* bad :
         {"", "800", "800x", "x600", "-800x600", "800x600x1", "10x10", "800 x600"})
        EXPECT_FALSE(host::ParseScreenSize(bad, &w, &h)) << bad;
    EXPECT_TRUE(host::ParseScale("2", &z));
    EXPECT_EQ(z, 2);
    // 0 and 17 lie just outside the accepted range of 1 to 16; 1.5 shows that a fraction is
    // refused, not cut to 1.
    for (const char* bad : {"0", "17", "1.5", "", "two"})
        EXPECT_FALSE(host::ParseScale(bad, &z)) << bad;
    EXPECT_TRUE(host::ParseClock("1000000000", &t));
    EXPECT_EQ(t, 1e9);
    EXPECT_TRUE(host::ParseClock("12.5", &t));
    EXPECT_EQ(t, 12.5);
    // 1e5, nan and inf are spellings that strtod accepts, so the parser has to be stricter than
    // that.
    for (const char* bad : {"", "-1", "1e5", "nan", "inf", "12:00", "."})
        EXPECT_FALSE(host::ParseClock(bad, &t)) << bad;
}

TEST(Settings, FromEnvironment) {
    const lqtest::TempDir dir("settings");
    const std::string script = dir.File("env_script.txt");
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before LoadSettings reads it.
    std::ofstream(script) << "key Esc\n";
    setenv("LQ_VIDEO", "headless", 1);
    setenv("LQ_INPUT", script.c_str(), 1);
    setenv("LQ_SCALE", "3", 1);
    setenv("LQ_SCREEN", "640x480", 1);
    setenv("LQ_CLOCK", "86400", 1);
    setenv("LQ_DRAW_ANEW", "1", 1);
    host::Settings s;
    std::string err;
    ASSERT_TRUE(host::LoadSettings(&s, &err)) << err;
    EXPECT_TRUE(s.headless);
    ASSERT_TRUE(s.script);
    EXPECT_EQ(s.script->actions.size(), 1u);
    EXPECT_EQ(s.scale, 3);
    EXPECT_EQ(s.screen_width, 640);
    EXPECT_EQ(s.screen_height, 480);
    EXPECT_EQ(s.clock, 86400.0);
    // ClockSeconds and RedrawingMode take no Settings, so these two values hold for the whole
    // process, not just for s.
    EXPECT_EQ(host::ClockSeconds(), 86400.0);
    EXPECT_EQ(host::RedrawingMode(), host::Redrawing::Anew);

    struct Bad {
        const char* var;
        const char* value;
        const char* error;
    };
    const Bad bads[] = {
        {"LQ_VIDEO", "x11", "LQ_VIDEO=x11: use LQ_VIDEO=headless, or leave it unset for a window"},
        {"LQ_SCALE", "0", "LQ_SCALE=0: give a whole zoom from 1 to 16"},
        {"LQ_SCREEN", "big", "LQ_SCREEN=big: give the size as WIDTHxHEIGHT, e.g. 1024x768"},
        {"LQ_CLOCK", "noon", "LQ_CLOCK=noon: give the time in seconds, e.g. 1000000000"},
        {"LQ_INPUT", "/nonexistent/in.txt", "cannot read the input script /nonexistent/in.txt"},
        {"LQ_DRAW_ANEW", "yes", "LQ_DRAW_ANEW=yes: give 1 (draw anew), check or 0"},
    };
    for (const Bad& b : bads) {
        // The value is copied because setenv may invalidate what getenv returned. Each variable in
        // the table was set above, so getenv does not give the null that std::string cannot take.
        const std::string saved = std::getenv(b.var);
        setenv(b.var, b.value, 1);
        EXPECT_FALSE(host::LoadSettings(&s, &err)) << b.var;
        EXPECT_EQ(err, b.error);
        // Restoring the good value leaves one bad variable per turn, so err must name that one.
        setenv(b.var, saved.c_str(), 1);
    }
    // The same s is loaded again with nothing set, so values from the first load, such as 640x480,
    // must give way to the defaults.
    for (const char* v :
         {"LQ_VIDEO", "LQ_INPUT", "LQ_SCALE", "LQ_SCREEN", "LQ_CLOCK", "LQ_DRAW_ANEW"})
        unsetenv(v);
    ASSERT_TRUE(host::LoadSettings(&s, &err)) << err;
    EXPECT_FALSE(s.headless);
    EXPECT_FALSE(s.script);
    EXPECT_EQ(s.screen_width, 1024);
    EXPECT_EQ(s.screen_height, 768);
    EXPECT_FALSE(s.clock);
    EXPECT_GT(host::ClockSeconds(), 1.6e9);  // the real time
    EXPECT_EQ(host::RedrawingMode(), host::Redrawing::Keep);
}

TEST(Keys, NamesRoundTripAndTypedText) {
    // Counting through the enum needs the keys from A up to Other to be contiguous, and no two of
    // them may share a name.
    for (int k = int(host::Key::A); k < int(host::Key::Other); ++k) {
        const auto key = host::Key(k);
        EXPECT_EQ(host::KeyFromName(host::KeyName(key)), key) << host::KeyName(key);
    }
    EXPECT_EQ(host::KeyFromName("Other"), host::Key::None);
    EXPECT_EQ(host::KeyFromName("Escape"), host::Key::Esc);
    struct Case {
        host::Key key;
        uint8_t mods;
        const char* text;
    };
    // Ctrl suppresses the text, and Enter and F9 have none, although Space does.
    const Case cases[] = {
        {host::Key::A, 0, "a"},
        {host::Key::A, host::kModShift, "A"},
        {host::Key::A, host::kModCtrl, ""},
        {host::Key::Num1, host::kModShift, "!"},
        {host::Key::Space, 0, " "},
        {host::Key::Enter, 0, ""},
        {host::Key::F9, 0, ""},
        {host::Key::Period, 0, "."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(host::KeyText(c.key, c.mods), c.text) << host::KeyName(c.key);
    uint8_t mods = 0;
    EXPECT_EQ(host::KeyForChar(U'E', &mods), host::Key::E);
    EXPECT_EQ(mods, host::kModShift);
    // mods still holds Shift from the 'E' above, so KeyForChar must write 0 and not merely leave
    // it alone.
    EXPECT_EQ(host::KeyForChar(U'-', &mods), host::Key::Minus);
    EXPECT_EQ(mods, 0);
    EXPECT_EQ(host::KeyForChar(U'Ж', &mods), host::Key::Other);
}

}  // namespace
