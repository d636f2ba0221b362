#include "platform/bgi/notice.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/bgi/cp866.h"
#include "platform/bgi/device.h"
#include "platform/util/utf8.h"

namespace bgi {

using detail::Dev;
using detail::Device;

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

}  // namespace

void ShowNotice(const std::string& text) {
    if (!Dev().open) return;
    Device& d = Dev();
    gfx::Bitmap& screen = d.bitmap();
    const gfx::Rect line{0, screen.height() - kCell - 2, screen.width(), screen.height()};
    gfx::Painter p(screen);
    const gfx::Bitmap saved = p.Save(line);
    const std::u32string chars = Fitted(text, screen.width());
    std::vector<const uint8_t*> glyphs;
    for (char32_t c : chars) glyphs.push_back(d.font->Glyph(detail::DisplayChar(c)));
    p.FillRect(line, gfx::Color(BLACK));
    p.BlitGlyphs8(glyphs.data(), int(glyphs.size()), kCell, {0, line.top + 1},
                  gfx::Color(YELLOW & d.maxcolor()));
    d.screen->Present();
    d.screen->Hold(kNoticeTime);
    p.Restore(saved, {line.left, line.top});
    d.screen->Present();
}

}  // namespace bgi
