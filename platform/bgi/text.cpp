// Text in the default 8×8 font: style, justification, measuring and drawing.
#include <string>

#include "platform/bgi/cp866.h"
#include "platform/bgi/device.h"
#include "platform/bgi/graphics.h"
#include "platform/util/utf8.h"

namespace bgi {

using detail::Dev;
using detail::Device;

namespace {

// Tied to the glyph format: eight rows of one byte each, read with the 0x80 mask below.
constexpr int kCell = 8;

// Counts characters, not bytes: a Cyrillic letter takes two bytes in UTF-8 but one cell. Null
// counts as empty.
int Chars(const char* s) {
    return s ? int(util::utf8::CountChars(s)) : 0;
}

// Draws the glyphs of `text` with the top-left corner of the text's box at
// (bx, by), viewport coordinates.
void DrawGlyphs(int bx, int by, const std::u32string& text) {
    Device& d = Dev();
    gfx::Painter p = detail::ViewPainter();
    const gfx::Color ink = gfx::Color(detail::Ink(d.color));
    const int s = d.text.charsize;
    const int n = int(text.size());
    for (int i = 0; i < n; ++i) {
        const uint8_t* rows = d.font->Glyph(detail::DisplayChar(text[size_t(i)]));
        for (int gy = 0; gy < kCell; ++gy) {
            for (int gx = 0; gx < kCell; ++gx) {
                // The high bit is the leftmost pixel. Clear bits are skipped, so the background
                // shows through.
                if (!(rows[gy] & (0x80 >> gx))) continue;
                int x, y;
                // Vertical text is turned a quarter left and reads upwards. With two characters at
                // size 1, the first one's left column (gx 0) lands on by + 8 + 7 = by + 15, the
                // bottom of the box.
                if (d.text.direction == VERT_DIR) {
                    x = bx + gy * s;
                    y = by + (n - 1 - i) * kCell * s + (kCell - 1 - gx) * s;
                } else {
                    x = bx + (i * kCell + gx) * s;
                    y = by + gy * s;
                }
                if (s == 1)
                    p.Pixel(x, y, ink);
                else
                    p.FillRect({x, y, x + s, y + s}, ink);
            }
        }
    }
}

}  // namespace

// Another font changes nothing but the result. The size is clamped to 1..10, so 0 becomes 1 and 12
// becomes 10, and an unknown direction counts as horizontal.
void settextstyle(int font, int direction, int charsize) {
    Device& d = Dev();
    if (font != DEFAULT_FONT) {
        d.result = grInvalidFontNum;
        return;
    }
    d.text.font = DEFAULT_FONT;
    d.text.direction = direction == VERT_DIR ? VERT_DIR : HORIZ_DIR;
    d.text.charsize = charsize < 1 ? 1 : charsize > 10 ? 10 : charsize;
}

// Both values are checked before either is stored, so a bad pair leaves the old justification
// whole.
void settextjustify(int horiz, int vert) {
    Device& d = Dev();
    if (horiz < LEFT_TEXT || horiz > RIGHT_TEXT || vert < BOTTOM_TEXT || vert > TOP_TEXT) {
        d.result = grError;
        return;
    }
    d.text.horiz = horiz;
    d.text.vert = vert;
}

void gettextsettings(textsettingstype* texttypeinfo) {
    if (texttypeinfo) *texttypeinfo = Dev().text;
}

// The length along the text, in either direction: "ab" at size 2 gives 2 * 8 * 2 = 32.
int textwidth(const char* textstring) {
    return Chars(textstring) * kCell * Dev().text.charsize;
}
int textheight(const char*) {
    return kCell * Dev().text.charsize;
}

void outtextxy(int x, int y, const char* textstring) {
    if (!detail::Ready() || !textstring) return;
    const Device& d = Dev();
    const std::u32string text = util::utf8::Decode(textstring);
    // Vertical text swaps the box's sides. Three characters at size 2 make a box of 48 by 16;
    // centred both ways on (100, 50), its corner is (76, 42).
    const int run = int(text.size()) * kCell * d.text.charsize;  // along the text
    const int across = kCell * d.text.charsize;
    const bool vertical = d.text.direction == VERT_DIR;
    const int box_w = vertical ? across : run;
    const int box_h = vertical ? run : across;
    int bx = x, by = y;
    if (d.text.horiz == CENTER_TEXT)
        bx -= box_w / 2;
    else if (d.text.horiz == RIGHT_TEXT)
        bx -= box_w;
    if (d.text.vert == CENTER_TEXT)
        by -= box_h / 2;
    else if (d.text.vert == BOTTOM_TEXT)
        by -= box_h;
    DrawGlyphs(bx, by, text);
}

void outtext(const char* textstring) {
    if (!detail::Ready() || !textstring) return;
    Device& d = Dev();
    outtextxy(d.cx, d.cy, textstring);
    // Only horizontal, left-justified text moves the current point, and only cx: three characters
    // at size 1 add 24.
    if (d.text.direction == HORIZ_DIR && d.text.horiz == LEFT_TEXT) d.cx += textwidth(textstring);
}

}  // namespace bgi
