/*
 * Helpers for tests that run a headless screen: they start the layer with a parsed input script,
 * save screenshots, count pixels of one colour and read a window's rectangle.
 */
#include "tests/win_dialogs/screen_fixture.h"

#include <memory>

#include "platform/host/script.h"
#include "platform/win/window.h"

namespace dlgtest {

void Screen::Start(const std::string& script, int width, int height) {
    host::Settings s;
    s.headless = true;
    s.screen_width = width;
    s.screen_height = height;
    auto parsed = std::make_shared<host::Script>();
    std::string err;
    ASSERT_TRUE(host::ParseScript(script, "test", parsed.get(), &err)) << err;
    s.script = parsed;
    win::LayerOptions o;
    o.settings = s;
    o.exit_at_script_end = false;
    ASSERT_TRUE(win::StartLayer(o, &err)) << err;
    win::InstallDialogLayer();
}

void Screen::Shot(const std::string& name) {
    std::string err;
    EXPECT_TRUE(win::WriteScreenshot(name + ".png", &err)) << err;
}

// The right and bottom edges are excluded, so an empty rectangle counts 0. Pixels outside the
// bitmap are skipped, and the rectangle may therefore overhang it.
int CountColor(const gfx::Bitmap& b, const gfx::Rect& r, gfx::Rgb c) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (b.Contains(x, y) && b.ColorAt(x, y) == c) ++n;
    return n;
}

gfx::Rect ScreenRect(void* hwnd) {
    win::RECT r;
    win::GetWindowRect(static_cast<win::HWND>(hwnd), &r);
    return {r.left, r.top, r.right, r.bottom};
}

}  // namespace dlgtest
