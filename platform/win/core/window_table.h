// The window table: window classes, the windows' records (named by their
// handles), the z-order of the top-level windows and where new ones go.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/win/core/handles.h"
#include "platform/win/core/region.h"
#include "platform/win/core/window.h"

namespace win {

struct WindowClass {
    std::string name;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int clsExtra = 0;
    int wndExtra = 0;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    std::string menuName;  // normalised ("#N" for a number); empty: none
};

struct Window {
    HWND handle = nullptr;
    std::shared_ptr<WindowClass> cls;
    WNDPROC proc = nullptr;
    DWORD style = 0;  // WS_VISIBLE, WS_DISABLED and WS_MAXIMIZE are kept in the flags below
    DWORD exStyle = 0;
    std::string text;
    Window* parent = nullptr;       // children only
    Window* owner = nullptr;        // top-level windows only
    std::vector<Window*> children;  // creation order: later ones lie above
    gfx::Rect rect;  // in the parent's client coordinates; on the screen for top-level windows
    int id = 0;
    HMENU menu = nullptr;
    HINSTANCE instance = nullptr;
    std::vector<uint8_t> extra;
    LONG_PTR userData = 0;
    std::map<std::string, LONG_PTR> props;
    // What window classes keep with the window (SetWindowState), by key.
    std::vector<std::pair<const void*, std::unique_ptr<WindowState>>> states;
    bool visible = false;
    bool enabled = true;
    bool maximized = false;
    gfx::Rect restoreRect;
    // A minimized window is shown as an icon on the desktop instead: it is
    // then not `visible`, keeps its rect (where it comes back), and its icon
    // stands in place `iconSlot` along the bottom of the screen, or where it
    // was moved to (`iconMoved`: its picture's top left at `iconAt`), while
    // `iconShown` (the WS_VISIBLE of a minimized window).
    bool minimized = false;
    bool iconShown = false;
    int iconSlot = -1;
    bool iconMoved = false;
    gfx::Point iconAt;
    bool hiddenWithOwner = false;  // hidden when its owner was minimized: back on restore
    int pressedBox = 0;            // HTMINBUTTON or HTMAXBUTTON while the mouse holds it
    int menuHeight = 0;            // rows of the menu bar, as hooks.height gave them

    gfx::Rect update;  // client coordinates; empty: nothing to paint
    bool erase = false;
    bool frameDirty = true;
    bool beganPaint = false;  // BeginPaint was called while handling WM_PAINT

    std::unique_ptr<gfx::Bitmap> store;  // top-level windows only
    // A top-level window draws straight onto the screen where
    // nothing covers it (store pixels; see ScreenParts); `direct` bounds what
    // it drew there since its store was last brought up to date.
    Region onScreen;
    uint64_t onScreenEpoch = 0;
    gfx::Rect direct;

    bool IsChild() const { return parent != nullptr; }
    int Width() const { return rect.Width(); }
    int Height() const { return rect.Height(); }
};

struct WindowTable : HandleTable<Window> {
    // The live windows, oldest first (serials grow with each handle made).
    std::vector<Window*> ByAge() const {
        std::vector<Window*> v;
        ForEach([&](Window* w) { v.push_back(w); });
        std::sort(v.begin(), v.end(), [](const Window* a, const Window* b) {
            return SerialOf(ValueOf(a->handle)) < SerialOf(ValueOf(b->handle));
        });
        return v;
    }

    std::vector<std::shared_ptr<WindowClass>> classes;
    std::vector<Window*> zorder;                       // top-level windows, bottom to top
    gfx::Bitmap nowhere{1, 1, gfx::PixelFormat::Rgb};  // where contexts of destroyed windows point
    // Default placement.
    bool placedFirstOverlapped = false;
    int cascade = 0;
};

}  // namespace win
