// Basic types and handles of the windowing layer.
//
// Handles are opaque values (pointer-sized, never dereferenced) that name the
// layer's records by an index and a serial (handles.h); a handle the layer does
// not know (destroyed, deleted, made before the layer last stopped, or never
// made) is refused by every call, which then fails quietly with its usual
// failure result. No two handles made in one process have the same value.
#pragma once

#include <cstdint>

namespace win {

struct WindowHandle;  // never defined: a handle is a value, not an address
using HWND = WindowHandle*;

using UINT = unsigned;
using BOOL = int;
using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using LONG = int32_t;
using LONG_PTR = intptr_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using ATOM = WORD;
using COLORREF = DWORD;  // 0x00BBGGRR, as RGB() builds it

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// Drawing objects and contexts (GDI). The object handle types form a small
// hierarchy of empty tags so that a pen converts to HGDIOBJ and back with a
// cast, as programs expect; no object of these types exists.
struct DcHandle;
using HDC = DcHandle*;
struct GdiObject {
  protected:
    GdiObject() = default;
};
using HGDIOBJ = GdiObject*;
struct Pen : GdiObject {
  protected:
    Pen() = default;
};
using HPEN = Pen*;
struct Brush : GdiObject {
  protected:
    Brush() = default;
};
using HBRUSH = Brush*;
struct BitmapObject : GdiObject {
  protected:
    BitmapObject() = default;
};
using HBITMAP = BitmapObject*;
struct Font : GdiObject {
  protected:
    Font() = default;
};
using HFONT = Font*;

// Menus and accelerator tables of the layer; values like the window handles.
struct MenuHandle;  // never defined
using HMENU = MenuHandle*;
struct AccelHandle;  // never defined
using HACCEL = AccelHandle*;

// Instance, icon and cursor handles are tokens: the layer does not look into them.
struct Instance;
using HINSTANCE = Instance*;
struct Icon;
using HICON = Icon*;
struct Cursor;
using HCURSOR = Cursor*;

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

struct POINT {
    int x = 0;
    int y = 0;
};

// Rectangles are half-open: they hold the pixels left <= x < right, top <= y < bottom.
struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct SIZE {
    int cx = 0;
    int cy = 0;
};

struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;    // sequence number of the message (the layer has no clock)
    POINT pt;          // mouse position on the screen when the message was made
    DWORD serial = 0;  // the layer's own tag (characters typed by a key message)
};

struct PAINTSTRUCT {
    HDC hdc = nullptr;
    BOOL fErase = FALSE;  // TRUE when the background still has to be erased
    RECT rcPaint;         // the area to paint, client coordinates
};

// WM_GETMINMAXINFO: sizes of the whole window (frame included).
struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

struct CREATESTRUCT {
    void* lpCreateParams = nullptr;
    HINSTANCE hInstance = nullptr;
    HMENU hMenu = nullptr;
    HWND hwndParent = nullptr;
    int cy = 0, cx = 0, y = 0, x = 0;
    DWORD style = 0;
    const char* lpszName = nullptr;
    const char* lpszClass = nullptr;
    DWORD dwExStyle = 0;
};

struct WNDCLASS {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance = nullptr;
    HICON hIcon = nullptr;
    HCURSOR hCursor = nullptr;
    HBRUSH hbrBackground = nullptr;  // a brush, or (HBRUSH)(COLOR_xxx + 1)
    const char* lpszMenuName = nullptr;
    const char* lpszClassName = nullptr;
};

struct TEXTMETRIC {
    int tmHeight = 0;  // the line height
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;
    int tmExternalLeading = 0;
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
};

struct BITMAP {
    int bmType = 0;
    int bmWidth = 0;
    int bmHeight = 0;
    int bmWidthBytes = 0;
    WORD bmPlanes = 1;
    WORD bmBitsPixel = 0;
    void* bmBits = nullptr;
};

struct LOGPEN {
    UINT lopnStyle = 0;
    POINT lopnWidth;
    COLORREF lopnColor = 0;
};

struct LOGBRUSH {
    UINT lbStyle = 0;
    COLORREF lbColor = 0;
    LONG_PTR lbHatch = 0;
};

constexpr COLORREF RGB(unsigned r, unsigned g, unsigned b) {
    return (r & 0xFFu) | ((g & 0xFFu) << 8) | ((b & 0xFFu) << 16);
}
constexpr BYTE GetRValue(COLORREF c) {
    return BYTE(c & 0xFF);
}
constexpr BYTE GetGValue(COLORREF c) {
    return BYTE((c >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF c) {
    return BYTE((c >> 16) & 0xFF);
}

constexpr WORD LOWORD(uintptr_t v) {
    return WORD(v & 0xFFFF);
}
constexpr WORD HIWORD(uintptr_t v) {
    return WORD((v >> 16) & 0xFFFF);
}
constexpr DWORD MAKELONG(unsigned lo, unsigned hi) {
    return DWORD((lo & 0xFFFF) | ((hi & 0xFFFF) << 16));
}
constexpr LPARAM MAKELPARAM(unsigned lo, unsigned hi) {
    return LPARAM(MAKELONG(lo, hi));
}
constexpr WPARAM MAKEWPARAM(unsigned lo, unsigned hi) {
    return WPARAM(MAKELONG(lo, hi));
}
// Signed coordinates of a mouse message (negative while the mouse is captured).
constexpr int GET_X_LPARAM(LPARAM lp) {
    return int16_t(LOWORD(uintptr_t(lp)));
}
constexpr int GET_Y_LPARAM(LPARAM lp) {
    return int16_t(HIWORD(uintptr_t(lp)));
}

// A resource number passed where a name is expected ("#N" in the registry).
inline const char* MAKEINTRESOURCE(int id) {
    return reinterpret_cast<const char*>(static_cast<uintptr_t>(static_cast<WORD>(id)));
}
// True when a name pointer is a resource number made by MAKEINTRESOURCE.
inline bool IS_INTRESOURCE(const char* name) {
    return (reinterpret_cast<uintptr_t>(name) >> 16) == 0;
}

}  // namespace win
