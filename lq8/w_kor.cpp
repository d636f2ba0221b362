/*
 * Paints KORY against KORX with axes fitted to the data at each WM_PAINT, and on kCmdBack hides
 * the window instead of destroying it, so it can be shown again.
 */
#include "lq8/w_kor.h"

#include "lq8/graph.h"
#include "lq8/vars.h"
#include "lq8/w_transform.h"
#include "platform/win/core/gdi.h"
#include "platform/win/core/window.h"
#include "resources/ids.h"

namespace lq8 {

using namespace win;

LRESULT KORWNDPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    constexpr int z = kSlotKor;
    switch (msg) {
        case WM_SIZE:
            SizePlot(z, lParam);
            return 0;
        case WM_PAINT: {
            GetMinMax(KORY, MinY_[z], MaxY_[z], Npixel);
            GetMinMax(KORX, MinX_[z], MaxX_[z], Npixel);
            PaintKey key;
            AddPlotKey(key, z);
            // Both arrays enter the key, since a new correlation may have the same length and axis
            // ranges as the last.
            key.Add(KORX, Npixel).Add(KORY, Npixel);
            PaintKept(hwnd, key, [](HDC hdc) { PutGraphik(hdc, KORX, KORY, Npixel, z); });
            return 0;
        }
        case WM_COMMAND:
            // Only the low word holds the command id.
            if (LOWORD(wParam) != kCmdBack) return DefWindowProc(hwnd, msg, wParam, lParam);
            ShowWindow(hwnd, SW_HIDE);
            FocusBack();
            return 0;
        default:
            return KeptPaintingDefault(hwnd, msg, wParam, lParam);
    }
}

}  // namespace lq8
