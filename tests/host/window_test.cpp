// The window screen on SDL's dummy video driver: the same script gives the
// same events and the same screenshot as headless; a graphics screen that
// changes its mode takes the zoom that fits the new size.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/gfx/painter.h"
#include "platform/gfx/png.h"
#include "platform/host/screen.h"
#include "tests/support/temp_dir.h"

namespace {

// Each screen kind is played twice, headless and then in a window, with fresh settings, script and
// screen, so that only the headless flag and the file name differ between the two pictures
// compared.
TEST(WindowScreen, DummyDriverPlaysTheScriptLikeHeadless) {
    // SDL reads this when its video starts, so it must be set before Screen::Open.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const lqtest::TempDir folder("window");
    const std::string dir = folder.path() + "/";
    for (host::ScreenKind kind : {host::ScreenKind::Resizable, host::ScreenKind::Graphics}) {
        gfx::Bitmap shots[2];
        for (bool headless : {true, false}) {
            host::Settings s;
            s.headless = headless;
            s.scale = 2;
            auto script = std::make_shared<host::Script>();
            std::string err;
            const std::string shot = dir + (headless ? "h.png" : "w.png");
            ASSERT_TRUE(host::ParseScript("click 10 5\nscreenshot " + shot + "\n", "t",
                                          script.get(), &err));
            s.script = script;
            auto screen = host::Screen::Open({.title = "Окно",
                                              .kind = kind,
                                              .width = 64,
                                              .height = 48,
                                              .exit_at_script_end = false},
                                             s, &err);
            ASSERT_TRUE(screen) << err;
            EXPECT_EQ(screen->headless(), headless);
            gfx::Painter p(screen->bitmap());
            // The colour is a palette index on a graphics screen and an RGB value on a resizable
            // one.
            p.FillRect({0, 0, 64, 48}, kind == host::ScreenKind::Graphics ? 1 : 0x102030);
            host::Event e;
            std::vector<host::EventType> types;
            // The screenshot follows the click in the script, so the pixels drawn while handling
            // its events must already be in the picture.
            while (screen->WaitEvent(&e)) {
                types.push_back(e.type);
                p.Pixel(e.x, e.y, 14);
            }
            // One scripted click yields three events, the move to the point coming first.
            EXPECT_EQ(types, (std::vector{host::EventType::MouseMove, host::EventType::MouseDown,
                                          host::EventType::MouseUp}));
            auto png = gfx::ReadPng(shot, &err);
            ASSERT_TRUE(png) << err;
            EXPECT_EQ(png->indexed(), kind == host::ScreenKind::Graphics);
            // The zoom is 2, yet the pixel is found at 10, 5: events and screenshots both use
            // unzoomed coordinates.
            EXPECT_EQ(png->Get(10, 5), 14u);
            shots[headless ? 0 : 1] = *png;
        }
        EXPECT_EQ(shots[0], shots[1]);
    }
}

TEST(WindowScreen, AModeChangeChoosesTheZoomForTheNewSize) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);  // its display: 1024 x 768
    host::Settings s;
    s.scale = 3;
    std::string err;
    auto screen = host::Screen::Open(
        {.title = "LQ_8", .kind = host::ScreenKind::Graphics, .width = 320, .height = 200}, s,
        &err);
    ASSERT_TRUE(screen) << err;
    // 320 x 200 at 3 would be 960 x 800; at 2 it is 640 x 400.
    EXPECT_EQ(screen->zoom(), 2);
    // 1280 is wider than the display's 1024, so the zoom drops to 1.
    screen->Resize(640, 480);  // 1280 x 960 at 2
    EXPECT_EQ(screen->zoom(), 1);
    screen->Resize(320, 200);
    // The zoom rises again, so the fit starts from the requested 3 and not from the 1 last used.
    EXPECT_EQ(screen->zoom(), 2);
}

}  // namespace
