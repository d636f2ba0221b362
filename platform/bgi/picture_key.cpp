// The picture key of the graphics screen: Print Screen, with any modifier,
// writes the whole screen as a palette PNG into the pictures folder and says
// where on the bottom line for a moment; the line is then restored as it was.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/bgi/cp866.h"
#include "platform/bgi/device.h"
#include "platform/host/picture.h"
#include "platform/util/utf8.h"

namespace bgi::detail {

namespace {

constexpr int kCell = 8;
// How long a notice stays on a window's screen.
constexpr auto kNoticeTime = std::chrono::milliseconds(1500);

// The notice as it fits the screen's width: a long text keeps its end (the
// file name) behind an ellipsis.
std::u32string Fitted(const std::string& text, int width) {
    std::u32string chars = util::utf8::Decode(text);
    const size_t room = size_t(std::max(width / kCell, 1));
    if (chars.size() > room) chars = U"…" + chars.substr(chars.size() - room + 1);
    return chars;
}

// Shows `text` in yellow on black across the bottom line, presents it, waits
// a moment (not on a headless screen) and puts the line back.
void FlashNotice(const std::string& text) {
    Device& d = Dev();
    gfx::Bitmap& screen = d.bitmap();
    const gfx::Rect line{0, screen.height() - kCell - 2, screen.width(), screen.height()};
    gfx::Painter p(screen);
    const gfx::Bitmap saved = p.Save(line);
    const std::u32string chars = Fitted(text, screen.width());
    std::vector<const uint8_t*> glyphs;
    for (char32_t c : chars) glyphs.push_back(d.font->Glyph(DisplayChar(c)));
    p.FillRect(line, gfx::Color(BLACK));
    p.BlitGlyphs8(glyphs.data(), int(glyphs.size()), kCell, {0, line.top + 1},
                  gfx::Color(YELLOW & d.maxcolor()));
    d.screen->Present();
    if (!d.screen->headless()) std::this_thread::sleep_for(kNoticeTime);
    p.Restore(saved, {line.left, line.top});
    d.screen->Present();
}

}  // namespace

void TakePicture() {
    Device& d = Dev();
    std::string path, error;
    if (host::SavePicture(d.bitmap(), d.bitmap().bounds(), "lq_8", "", &path, &error)) {
        FlashNotice("Снимок экрана: " + path);
    } else {
        std::fprintf(stderr, "%s\n", error.c_str());
        FlashNotice("Снимок экрана не записан: " + error);
    }
}

}  // namespace bgi::detail
