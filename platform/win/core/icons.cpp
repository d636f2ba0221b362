// The icons of minimized windows: a small picture with the window's title
// under it, in places from left to right along the bottom of the desktop.
// They lie below every window; the composition draws them with the desktop.
#include <algorithm>

#include "platform/win/core/core.h"

namespace win {

namespace {

constexpr int kSpacing = 76;    // width of an icon's place
constexpr int kRowGap = 4;      // between the rows of places, and under the last
constexpr int kTitleGap = 2;    // between the picture and its title
constexpr int kTitlePad = 3;    // left and right of the title's text
constexpr int kPictureTop = 4;  // above the picture in its place

int IconSize() {
    return GetSystemMetrics(SM_CXICON);
}

int TitleHeight() {
    return Face().LineHeight() + 2;
}

int PlaceHeight() {
    return kPictureTop + IconSize() + kTitleGap + TitleHeight() + kRowGap;
}

// The picture of the icon in place SLOT: the first row along the bottom,
// further rows above it once a row is full.
gfx::Rect PictureRect(int slot) {
    const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    const int perRow = std::max(1, sw / kSpacing);
    const int col = slot % perRow, row = slot / perRow;
    const int x = col * kSpacing + (kSpacing - IconSize()) / 2;
    const int y = sh - (row + 1) * PlaceHeight() + kPictureTop;
    return {x, y, x + IconSize(), y + IconSize()};
}

gfx::Rect PictureRect(const Window* w) {
    if (!w->iconMoved) return PictureRect(w->iconSlot);
    return {w->iconAt.x, w->iconAt.y, w->iconAt.x + IconSize(), w->iconAt.y + IconSize()};
}

// The title under the picture, centred on it and kept on the screen.
gfx::Rect TitleRect(const Window* w, const gfx::Rect& picture) {
    const int width = Face().TextWidth(w->text) + 2 * kTitlePad;
    const int sw = GetSystemMetrics(SM_CXSCREEN);
    int x = (picture.left + picture.right - width) / 2;
    x = std::max(0, std::min(x, sw - width));
    const int y = picture.bottom + kTitleGap;
    return {x, y, x + width, y + TitleHeight()};
}

bool HasIcon(const Window* w) {
    return w->minimized && w->iconShown && (w->iconSlot >= 0 || w->iconMoved);
}

// The stock picture of an application: a window with its caption, as the
// programs register it (IDI_APPLICATION) for their classes.
void DrawPicture(gfx::Painter& p, const gfx::Rect& r) {
    const gfx::Rect frame{r.left + 1, r.top + 3, r.right - 1, r.bottom - 3};
    p.FillRect(frame, ToRgb(SysColor(COLOR_WINDOWFRAME)));
    p.FillRect({frame.left + 1, frame.top + 1, frame.right - 1, frame.top + 7},
               ToRgb(SysColor(COLOR_ACTIVECAPTION)));
    p.FillRect({frame.left + 1, frame.top + 8, frame.right - 1, frame.bottom - 1},
               ToRgb(SysColor(COLOR_WINDOW)));
}

void DrawIcon(gfx::Painter& p, const Window* w) {
    const gfx::Rect picture = PictureRect(w);
    DrawPicture(p, picture);
    // The title of the active window's icon shows in the caption's colours.
    const gfx::Rect title = TitleRect(w, picture);
    const bool active = L().input.active == w;
    p.FillRect(title, ToRgb(SysColor(active ? COLOR_ACTIVECAPTION : COLOR_BACKGROUND)));
    Face().Draw(p, {title.left + kTitlePad, title.top + 1}, w->text,
                ToRgb(SysColor(COLOR_CAPTIONTEXT)));
}

}  // namespace

gfx::Rect IconArea(const Window* w) {
    if (!HasIcon(w)) return {};
    const gfx::Rect picture = PictureRect(w);
    return UnionRect(picture, TitleRect(w, picture));
}

Window* IconAt(gfx::Point screen) {
    Layer& l = L();
    for (auto it = l.windows.zorder.rbegin(); it != l.windows.zorder.rend(); ++it) {
        if (!HasIcon(*it)) continue;
        const gfx::Rect picture = PictureRect(*it);
        if (picture.Contains(screen.x, screen.y) ||
            TitleRect(*it, picture).Contains(screen.x, screen.y))
            return *it;
    }
    return nullptr;
}

int FreeIconSlot() {
    std::vector<int> taken;
    for (const Window* w : L().windows.zorder)
        if (w->minimized && w->iconSlot >= 0) taken.push_back(w->iconSlot);
    int slot = 0;
    while (std::find(taken.begin(), taken.end(), slot) != taken.end()) ++slot;
    return slot;
}

gfx::Point IconOrigin(const Window* w) {
    const gfx::Rect r = PictureRect(w);
    return {r.left, r.top};
}

void MoveIcon(Window* w, gfx::Point at) {
    const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    at = {std::clamp(at.x, 0, std::max(0, sw - IconSize())),
          std::clamp(at.y, 0, std::max(0, sh - IconSize()))};
    if (w->iconMoved && at.x == w->iconAt.x && at.y == w->iconAt.y) return;
    IconChanged(w);
    w->iconMoved = true;
    w->iconAt = at;
    w->iconSlot = -1;
    IconChanged(w);
}

void IconChanged(Window* w) {
    w->frameDirty = false;
    MarkScreenDirty(IconArea(w));
}

void DrawIcons(gfx::Bitmap& screen, const Region& area) {
    if (area.Empty()) return;
    gfx::Painter p(screen);
    for (const Window* w : L().windows.zorder) {
        const gfx::Rect icon = IconArea(w);
        if (icon.Empty()) continue;
        for (const gfx::Rect& r : area.rects()) {
            const gfx::Rect part = r.Intersect(icon);
            if (part.Empty()) continue;
            p.SetClip(part);
            DrawIcon(p, w);
        }
    }
}

}  // namespace win
