/*
 * Paints bitmap resources into a device context, either on a direct call or from a picture control
 * that asks the installed chooser for a name at each WM_PAINT. One chooser serves every such
 * control.
 */
#include "classes/win/bmp.h"

#include "platform/win/core/gdi.h"
#include "platform/win/core/window.h"

namespace classes {

using namespace win;

namespace {
BitmapChooser chooser = nullptr;
HINSTANCE pictureInstance = nullptr;
}  // namespace

void DrawBitmap(HINSTANCE hInst, HDC hDC, int x, int y, const char* lpszBitmap) {
    HBITMAP hbm = LoadBitmap(hInst, lpszBitmap);
    HDC mem = CreateCompatibleDC(hDC);
    HBITMAP old = hbm ? SelectObject(mem, hbm) : nullptr;
    if (old) {
        SetMapMode(mem, GetMapMode(hDC));
        BITMAP bm;
        GetObject(reinterpret_cast<HGDIOBJ>(hbm), sizeof bm, &bm);
        POINT size{bm.bmWidth, bm.bmHeight};
        // BitBlt takes logical units, so the pixel size is converted through the mapping mode of
        // hDC.
        DPtoLP(hDC, &size, 1);
        POINT origin{0, 0};
        DPtoLP(mem, &origin, 1);
        BitBlt(hDC, x, y, size.x, size.y, mem, origin.x, origin.y, SRCCOPY);
        // The bitmap has to leave the memory context before either of them is deleted.
        SelectObject(mem, old);
    }
    DeleteDC(mem);
    if (hbm) DeleteObject(reinterpret_cast<HGDIOBJ>(hbm));
}

void SetBitmapChooser(BitmapChooser c) {
    chooser = c;
}

LRESULT BMPWNDPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg != WM_PAINT) return DefWindowProc(hwnd, msg, wParam, lParam);
    PAINTSTRUCT ps;
    // The paint bracket runs even without a name; otherwise the window would stay invalid and
    // WM_PAINT would keep coming.
    HDC hdc = BeginPaint(hwnd, &ps);
    const char* name = chooser ? chooser() : nullptr;
    if (name) DrawBitmap(pictureInstance, hdc, 0, 0, name);
    EndPaint(hwnd, &ps);
    return 0;
}

}  // namespace classes
