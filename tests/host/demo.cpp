// A small program on the screen host and the raster core: it draws with every
// primitive and both fonts, echoes the keys typed and marks the clicks, and
// runs in a window or headless, from the keyboard or an input script.
//
//   lq_host_demo            an RGB screen (LQ_SCREEN sets its size)
//   lq_host_demo graphics   a 640x350 16-colour screen shown at 4:3
//   Esc or closing the window ends it.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gfx/font.h"
#include "platform/gfx/painter.h"
#include "platform/host/screen.h"
#include "platform/util/utf8.h"

namespace {

struct Palette {
    gfx::Color bg, fg, red, green, blue, magenta, yellow, white;
};
constexpr Palette kRgb = {0xC0C0C0, 0x000000, 0xFF0000, 0x008000,
                          0x0000FF, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
constexpr Palette kIndexed = {7, 0, 4, 2, 1, 5, 14, 15};

struct State {
    std::string typed;
    std::string last = "-";
    std::vector<gfx::Point> clicks;
};

void Draw(gfx::Bitmap& bm, const gfx::Face& tt, const gfx::PsfFont& vga, const State& st) {
    const Palette& c = bm.indexed() ? kIndexed : kRgb;
    gfx::Painter p(bm);
    p.FillRect(bm.bounds(), c.bg);
    tt.Draw(p, {8, 4}, "Исследование случайных процессов", c.fg);

    // A plot frame with a dotted grid, a curve, a thick line and a hatched bar.
    const gfx::Rect frame{4, 24, 316, 124};
    p.FrameRect(frame, c.fg);
    int phase = 0;
    for (int x = frame.left + 39; x < frame.right - 1; x += 39)
        phase = p.Line({x, frame.top + 1}, {x, frame.bottom - 2}, c.blue,
                       {.pattern = 0xAAAA, .phase = phase});
    for (int y = frame.top + 25; y < frame.bottom - 1; y += 25)
        p.Line({frame.left + 1, y}, {frame.right - 2, y}, c.blue, {.pattern = 0xCCCC});
    p.PatternFill({20, 60, 60, 123}, gfx::kHatchDiagonalDown, c.magenta);
    p.FrameRect({20, 60, 60, 123}, c.magenta);
    std::vector<gfx::Point> curve;
    for (int i = 0; i <= 300; ++i)
        curve.push_back({frame.left + 5 + i, 74 - int(std::lround(40 * std::sin(i * 0.05)))});
    p.SetClip(frame);
    p.Polyline(curve.data(), int(curve.size()), c.red);
    p.Line({-32768, 10628}, {32767, -10377}, c.green, {.thickness = 3});  // clipped to the frame
    p.ResetClip();

    // Blits: a two-colour 1-bit picture and a small RGB (or indexed) one.
    static const uint8_t kMark[] = {0x3C, 0x42, 0xA5, 0x81, 0xA5, 0x99, 0x42, 0x3C};
    p.BlitMono({kMark, 8, 8, 1}, {280, 130}, c.fg, c.yellow);
    gfx::Bitmap tile(16, 8, bm.format());
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            tile.Set(x, y, bm.indexed() ? gfx::Color(x & 15) : gfx::MakeRgb(x * 16, y * 32, 128));
    p.Blit(tile, {292, 130});

    // 8x8 text: plain, doubled, upwards, on a background.
    vga.Draw(p, {8, 130}, "Идет расчет. ГПФ 123", c.fg);
    vga.Draw(p, {8, 142}, "LQ-8", c.blue, {.scale = 2});
    vga.Draw(p, {306, 150}, "ВВЕРХ", c.fg, {.vertical = true});
    vga.Draw(p, {100, 146}, "F10 Выход", c.yellow, {.background = c.blue});

    // Save and restore: the title's first word copied below the frame.
    const gfx::Bitmap saved = p.Save({8, 4, 120, 20});
    p.Restore(saved, {180, 160});

    // Exclusive-or and inverted rectangles.
    p.SetOp(gfx::DrawOp::Xor);
    p.FillRect({180, 180, 240, 196}, c.yellow);
    p.SetOp(gfx::DrawOp::Invert);
    p.FillRect({250, 180, 290, 196}, 0);
    p.SetOp(gfx::DrawOp::Copy);

    // What the user did.
    tt.Draw(p, {8, 200}, "Ввод: " + st.typed, c.fg);
    vga.Draw(p, {8, 222}, st.last, c.fg);
    p.SetOp(gfx::DrawOp::Xor);
    for (gfx::Point m : st.clicks) {
        p.Line({m.x - 3, m.y}, {m.x + 3, m.y}, c.white);
        p.Line({m.x, m.y - 3}, {m.x, m.y + 3}, c.white);
        p.Pixel(m.x, m.y, c.white);  // the centre, drawn twice above, shows again
    }
}

std::string Describe(const host::Event& e) {
    switch (e.type) {
        case host::EventType::KeyDown:
            return "key " + std::string(host::KeyName(e.key)) +
                   (e.mods & host::kModCtrl ? " +Ctrl" : "") +
                   (e.mods & host::kModAlt ? " +Alt" : "") +
                   (e.mods & host::kModShift ? " +Shift" : "");
        case host::EventType::MouseDown:
            return std::string(e.clicks == 2 ? "double " : "") +
                   (e.button == host::MouseButton::Right ? "right" : "left") + " " +
                   std::to_string(e.x) + "," + std::to_string(e.y);
        case host::EventType::Script: {
            std::string s = e.script.kind == host::ScriptCommand::Kind::Menu
                                ? "menu"
                                : "control " + std::to_string(e.script.control_id);
            for (const auto& item : e.script.menu_path) s += " " + item;
            return s;
        }
        default:
            return "";
    }
}

void EraseLastChar(std::string& s) {
    std::u32string u = util::utf8::Decode(s);
    if (!u.empty()) u.pop_back();
    s = util::utf8::Encode(u);
}

}  // namespace

int main(int argc, char** argv) {
    const bool graphics = argc > 1 && std::strcmp(argv[1], "graphics") == 0;
    std::string err;
    host::Settings settings;
    if (!host::LoadSettings(&settings, &err)) {  // a bad script stops here, before any screen
        std::fprintf(stderr, "%s\n", err.c_str());
        return 2;
    }
    const gfx::Face& tt = gfx::BakedFace::System();
    auto vga = gfx::PsfFont::Open(&err);
    if (!vga) {
        std::fprintf(stderr, "%s\n", err.c_str());
        return 2;
    }
    host::ScreenOptions opt{
        .title = "Экран и растр",
        .kind = graphics ? host::ScreenKind::Graphics : host::ScreenKind::Resizable};
    opt.width = graphics ? 640 : settings.screen_width;
    opt.height = graphics ? 350 : settings.screen_height;
    auto screen = host::Screen::Open(opt, settings, &err);
    if (!screen) {
        std::fprintf(stderr, "%s\n", err.c_str());
        return 2;
    }
    State st;
    host::Event e;
    while (true) {
        Draw(screen->bitmap(), tt, *vga, st);
        if (!screen->WaitEvent(&e)) break;
        if (e.type == host::EventType::Close) break;
        if (e.type == host::EventType::KeyDown && e.key == host::Key::Esc) break;
        if (e.type == host::EventType::KeyDown && e.key == host::Key::Backspace)
            EraseLastChar(st.typed);
        if (e.type == host::EventType::KeyDown) st.typed += e.text;
        if (e.type == host::EventType::MouseDown) st.clicks.push_back({e.x, e.y});
        if (const std::string d = Describe(e); !d.empty()) st.last = d;
    }
    return 0;
}
