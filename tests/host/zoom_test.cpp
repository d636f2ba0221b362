// Whole-multiple zoom of the screens, the fit to the display, and the host's
// own key chords: pure functions, no window.
#include "platform/host/zoom.h"

#include <gtest/gtest.h>

#include "platform/host/chords.h"

namespace {

using host::PixelScale;
using host::ScreenKind;

TEST(Zoom, GraphicsPixelsAreWholeBlocksNearTheMonitorShape) {
    struct Case {
        int w, h, zoom;
        PixelScale scale;
    } cases[] = {
        {640, 350, 1, {1, 1}}, {640, 350, 2, {2, 3}}, {640, 350, 3, {3, 4}}, {640, 480, 1, {1, 1}},
        {640, 480, 3, {3, 3}}, {640, 200, 1, {1, 2}}, {640, 200, 2, {2, 5}}, {640, 350, 0, {1, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(host::ScaleAtZoom(ScreenKind::Graphics, c.w, c.h, c.zoom), c.scale)
            << c.w << "x" << c.h << " at " << c.zoom;
    EXPECT_EQ(host::ScaleAtZoom(ScreenKind::Resizable, 1024, 768, 2), (PixelScale{2, 2}));
}

TEST(Zoom, RequestedZoomIsLoweredUntilTheWindowFits) {
    struct Case {
        ScreenKind kind;
        int w, h, requested, avail_w, avail_h, zoom;
    } cases[] = {
        {ScreenKind::Resizable, 1024, 768, 2, 1280, 1024, 1},  // 2048x1536 would not fit
        {ScreenKind::Resizable, 1024, 768, 2, 2048, 1536, 2},
        {ScreenKind::Resizable, 1024, 768, 1, 800, 600, 1},  // never below 1
        {ScreenKind::Graphics, 640, 350, 4, 1920, 1080, 2},  // 1280x1050
        {ScreenKind::Graphics, 640, 350, 3, 1280, 1024, 1},  // 1280x1050 is too tall
        {ScreenKind::Graphics, 640, 350, 3, 1280, 1050, 2},
        {ScreenKind::Graphics, 640, 480, 16, 3840, 2160, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(host::FitZoom(c.kind, c.w, c.h, c.requested, c.avail_w, c.avail_h), c.zoom)
            << c.w << "x" << c.h << " x" << c.requested << " in " << c.avail_w << "x" << c.avail_h;
    EXPECT_EQ(host::LoweredZoomNote(2, 1, 2048, 1536, 1280, 1024),
              "LQ_SCALE=2 lowered to 1: a 2048x1536 window does not fit the 1280x1024 display");
}

TEST(Zoom, ScreenIsCentredAtWholeMultiples) {
    struct Case {
        ScreenKind kind;
        int w, h, zoom, out_w, out_h;
        gfx::Rect shown;
    } cases[] = {
        // Full screen at 1920x1080: 640x350 at 2x3, bars on all sides.
        {ScreenKind::Graphics, 640, 350, 1, 1920, 1080, {320, 15, 1600, 1065}},
        // A window a little larger than 1x: no stretching, the rest black.
        {ScreenKind::Graphics, 640, 350, 1, 700, 500, {30, 75, 670, 425}},
        {ScreenKind::Graphics, 640, 480, 1, 1280, 960, {0, 0, 1280, 960}},
        // A resizable screen keeps its zoom; the odd pixels left over are split.
        {ScreenKind::Resizable, 511, 383, 2, 1023, 767, {0, 0, 1022, 766}},
        {ScreenKind::Resizable, 500, 300, 2, 1005, 607, {2, 3, 1002, 603}},
    };
    for (const Case& c : cases) {
        const gfx::Rect r = host::Placement(c.kind, c.w, c.h, c.zoom, c.out_w, c.out_h);
        EXPECT_EQ(r.left, c.shown.left) << c.out_w << "x" << c.out_h;
        EXPECT_EQ(r.top, c.shown.top) << c.out_w << "x" << c.out_h;
        EXPECT_EQ(r.right, c.shown.right) << c.out_w << "x" << c.out_h;
        EXPECT_EQ(r.bottom, c.shown.bottom) << c.out_w << "x" << c.out_h;
    }
}

using Action = host::HostChords::Action;
using host::Key;

struct Stroke {
    Key key;
    uint8_t mods;
    bool down, repeat;
    Action action;
};

void Play(const std::vector<Stroke>& strokes) {
    host::HostChords chords;
    int i = 0;
    for (const Stroke& s : strokes) {
        EXPECT_EQ(chords.OnKey(s.key, s.mods, s.down, s.repeat), s.action) << "stroke " << i;
        ++i;
    }
}

// Alt goes down to the program, Enter is the host's, and so is the release
// of the Alt that served it: the program never sees Alt pressed alone.
TEST(HostChords, AltEnterNeverReachesTheProgram) {
    constexpr uint8_t alt = host::kModAlt;
    Play({{Key::Alt, alt, true, false, Action::Pass},
          {Key::Enter, alt, true, false, Action::ToggleFullScreen},
          {Key::Enter, alt, true, true, Action::Swallow},  // held: no second toggle
          {Key::Enter, alt, false, false, Action::Swallow},
          {Key::Alt, alt, true, true, Action::Swallow},
          {Key::Alt, 0, false, false, Action::Swallow},
          // Afterwards Alt alone and Enter alone are the program's again.
          {Key::Alt, alt, true, false, Action::Pass},
          {Key::Alt, 0, false, false, Action::Pass},
          {Key::Enter, 0, true, false, Action::Pass},
          {Key::Enter, 0, false, false, Action::Pass}});
    // Alt let go before Enter: Enter's release is still the host's.
    Play({{Key::Alt, alt, true, false, Action::Pass},
          {Key::Enter, alt, true, false, Action::ToggleFullScreen},
          {Key::Alt, 0, false, false, Action::Swallow},
          {Key::Enter, 0, false, false, Action::Swallow},
          {Key::Alt, alt, true, false, Action::Pass}});
}

}  // namespace
