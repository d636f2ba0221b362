// Text in the system font: drawing, measuring, and laying out in rectangles.
#include <algorithm>

#include "platform/win/core/core.h"

namespace win {

namespace {

void Draw(DeviceContext* dc, int x, int y, std::u32string_view chars, bool opaque) {
    if (dc->clip.Empty() || chars.empty()) return;
    const gfx::Face& face = Face();
    gfx::TextOptions opt;
    if (opaque) opt.background = ToRgb(dc->bkColor);
    const gfx::Rgb ink = ToRgb(dc->textColor);
    // The whole text is drawn once for each part of the clip, since each has its own target and
    // shift; the painter's clip keeps only that part's share.
    for (const ClipPart& part : Parts(dc)) {
        gfx::Painter p(*part.target);
        p.SetOrigin({dc->origin.x + part.shift.x, dc->origin.y + part.shift.y});
        p.SetClip(part.rect);
        face.Draw(p, {x, y}, chars, ink, opt);
    }
}

struct Line {
    std::u32string text;
    int underline = -1;  // index of the character marked by "&"
};

// Takes out the "&" marks of a line.
Line Prefixed(std::u32string_view s, bool prefix) {
    Line line;
    for (size_t i = 0; i < s.size(); ++i) {
        // "&File" becomes "File" with underline 0, and "A&&B" becomes "A&B" with none. A "&" at
        // the very end has nothing to mark and stays as text.
        if (prefix && s[i] == U'&' && i + 1 < s.size()) {
            ++i;
            // Only the first mark counts. The index refers to the text without marks, so it is
            // taken before the character is added.
            if (s[i] != U'&' && line.underline < 0) line.underline = int(line.text.size());
        }
        line.text.push_back(s[i]);
    }
    return line;
}

// Breaks text into lines at "\n", and between words where a line would be wider than width.
std::vector<Line> Layout(const std::u32string& all, UINT format, int width) {
    const bool prefix = !(format & DT_NOPREFIX);
    const gfx::Face& face = Face();
    std::vector<std::u32string> raw;
    // Line breaks are dropped without a space in their place: "a\nb" becomes "ab".
    if (format & DT_SINGLELINE) {
        std::u32string one;
        for (char32_t c : all)
            if (c != U'\n' && c != U'\r') one.push_back(c);
        raw.push_back(one);
    } else {
        std::u32string cur;
        for (char32_t c : all) {
            if (c == U'\r') continue;
            if (c == U'\n') {
                raw.push_back(cur);
                cur.clear();
            } else {
                cur.push_back(c);
            }
        }
        // Added even when empty, so empty text still gives one line and "a\n" gives two.
        raw.push_back(cur);
    }
    std::vector<Line> lines;
    for (const std::u32string& r : raw) {
        if (!(format & DT_WORDBREAK) || (format & DT_SINGLELINE)) {
            lines.push_back(Prefixed(r, prefix));
            continue;
        }
        // Greedy word wrap; a word wider than the line stands alone.
        std::u32string cur;
        size_t i = 0;
        // The bound includes r.size() so that an empty line passes through once; after the last
        // word, i is r.size() + 1 and the loop ends.
        while (i <= r.size()) {
            size_t j = i;
            while (j < r.size() && r[j] != U' ') ++j;
            std::u32string word = r.substr(i, j - i);
            std::u32string trial = cur.empty() ? word : cur + U" " + word;
            // Measured without the "&" marks, which take no room on screen. If five characters
            // fit, "aa bb cc" breaks into "aa bb" and "cc". The marks stay in cur until the line
            // is finished.
            if (!cur.empty() && face.TextWidth(Prefixed(trial, prefix).text) > width) {
                lines.push_back(Prefixed(cur, prefix));
                cur = word;
            } else {
                cur = trial;
            }
            i = j + 1;
        }
        lines.push_back(Prefixed(cur, prefix));
    }
    return lines;
}

}  // namespace

BOOL TextOut(HDC hdc, int x, int y, const char* text, int count) {
    DeviceContext* dc = DC(hdc);
    if (!dc || !text) return FALSE;
    // A negative count draws nothing here; it does not stand for the length of the string.
    if (count <= 0) return TRUE;
    Draw(dc, x, y, Chars(text, count), dc->bkMode == OPAQUE);
    return TRUE;
}

BOOL GetTextExtentPoint(HDC hdc, const char* text, int count, SIZE* size) {
    if (!DC(hdc) || !size) return FALSE;
    const gfx::Face& face = Face();
    size->cx = (text && count > 0) ? face.TextWidth(Chars(text, count)) : 0;
    size->cy = face.LineHeight();
    return TRUE;
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* tm) {
    if (!DC(hdc) || !tm) return FALSE;
    const gfx::Face& face = Face();
    tm->tmHeight = face.LineHeight();
    tm->tmAscent = face.Ascent();
    tm->tmDescent = face.Descent();
    tm->tmInternalLeading = 0;
    tm->tmExternalLeading = 0;
    tm->tmAveCharWidth = face.AverageCharWidth();
    tm->tmMaxCharWidth = std::max(face.CharWidth(U'W'), face.CharWidth(U'Ш'));
    return TRUE;
}

int DrawText(HDC hdc, const char* text, int count, RECT* rect, UINT format) {
    DeviceContext* dc = DC(hdc);
    if (!dc || !text || !rect) return 0;
    const gfx::Face& face = Face();
    const std::vector<Line> lines = Layout(Chars(text, count), format, rect->right - rect->left);
    const int lh = face.LineHeight();
    const int height = lh * int(lines.size());
    // Only measures: right and bottom are rewritten and nothing is drawn. The width can exceed the
    // one passed in when a single word is wider than that.
    if (format & DT_CALCRECT) {
        int w = 0;
        for (const Line& l : lines) w = std::max(w, face.TextWidth(l.text));
        rect->right = rect->left + w;
        rect->bottom = rect->top + height;
        return height;
    }
    int y = rect->top;
    if (format & DT_SINGLELINE) {
        // Vertical placement applies to single lines only. With top 10, bottom 40 and a line
        // height of 16, y is 10 + (30 - 16) / 2 = 17.
        if (format & DT_VCENTER)
            y = rect->top + (rect->bottom - rect->top - lh) / 2;
        else if (format & DT_BOTTOM)
            y = rect->bottom - lh;
    }
    // Clipped to the rectangle unless DT_NOCLIP.
    Region saved = dc->clip;
    // The clip is in the target's coordinates, so the rectangle is moved by the DC's origin first.
    if (!(format & DT_NOCLIP))
        dc->clip.Intersect(gfx::Rect{rect->left, rect->top, rect->right, rect->bottom}.Offset(
            dc->origin.x, dc->origin.y));
    const bool opaque = dc->bkMode == OPAQUE;
    for (const Line& l : lines) {
        const int w = face.TextWidth(l.text);
        int x = rect->left;
        if (format & DT_CENTER)
            x = rect->left + (rect->right - rect->left - w) / 2;
        else if (format & DT_RIGHT)
            x = rect->right - w;
        Draw(dc, x, y, l.text, opaque);
        // Draw knows nothing of the mark, so its line is filled here, part by part in the same
        // way. It starts after the width of the characters before it: for index 2 in "Open", after
        // "Op".
        if (l.underline >= 0 && !dc->clip.Empty()) {
            const int ux =
                x + face.TextWidth(std::u32string_view(l.text).substr(0, size_t(l.underline)));
            const int uw = face.CharWidth(l.text[size_t(l.underline)]);
            const int uy = y + face.Ascent() + 1;
            const gfx::Rgb ink = ToRgb(dc->textColor);
            for (const ClipPart& part : Parts(dc)) {
                gfx::Painter p(*part.target);
                p.SetOrigin({dc->origin.x + part.shift.x, dc->origin.y + part.shift.y});
                p.SetClip(part.rect);
                p.FillRect({ux, uy, ux + uw, uy + 1}, ink);
            }
        }
        y += lh;
    }
    // The narrowed clip was for this call only; without this, later drawing on the DC would stay
    // confined to the rectangle.
    dc->clip = saved;
    // The height covers all lines, including those the clip cut off.
    return height;
}

}  // namespace win
