/*
 * Runs the window that plots TZSY against TZSX over Npixel points. WM_SIZE stores the client size
 * and the plot frame under the window's slot, and WM_PAINT later draws inside that frame. The back
 * command hides the window instead of destroying it.
 */
#include "lq8/w_teorsum.h"

#include "lq8/graph.h"
#include "lq8/initapp.h"
#include "lq8/vars.h"
#include "platform/win/core/gdi.h"
#include "platform/win/core/window.h"

namespace lq8 {

using namespace win;

LRESULT TEORSUMWNDPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    constexpr int z = kSlotTeorSum;
    switch (msg) {
        case WM_COMMAND:
            if (LOWORD(wParam) == kCmdBack) ShowWindow(hwnd, SW_HIDE);
            return 0;
        case WM_GETMINMAXINFO:
            reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {400, 300};
            return 0;
        case WM_SIZE: {
            const int w = LOWORD(lParam), h = HIWORD(lParam);
            nWidth[z] = static_cast<int16_t>(w);
            nHeight[z] = static_cast<int16_t>(h);
            WXN_[z] = 30;
            WXK_[z] = static_cast<int16_t>(w - 30);
            WYK_[z] = 30;
            // WYN_ is the bottom edge and WYK_ the top, so a 400 x 300 client gives a frame from
            // 30 to 370 across and 30 to 270 down.
            WYN_[z] = static_cast<int16_t>(h - 30);
            return 0;
        }
        case WM_PAINT: {
            GetMinMax(TZSX, MinX_[z], MaxX_[z], Npixel);
            GetMinMax(TZSY, MinY_[z], MaxY_[z], Npixel);
            PaintKey key;
            AddPlotKey(key, z);
            key.Add(TZSX, Npixel).Add(TZSY, Npixel);
            PaintKept(hwnd, key, [](HDC hdc) {
                // A frame sized to nothing is not mapped.
                if (WXK_[z] > WXN_[z] && WYN_[z] > WYK_[z]) PutGraphik(hdc, TZSX, TZSY, Npixel, z);
            });
            return 0;
        }
        default:
            return KeptPaintingDefault(hwnd, msg, wParam, lParam);
    }
}

}  // namespace lq8
