/*
 * Draws the spectrum S over the frequencies F up to the limit MaxFq and lets a dialog change that
 * limit. SpectrLines turns the limit into a count of lines, and the scaling, the paint key and the
 * drawing all work on that count. The dialog only stores the new MaxFq; the window repaints itself
 * once the dialog has closed.
 */
#include "lq8/w_spectr.h"

#include "lq8/d_float.h"
#include "lq8/graph.h"
#include "lq8/initapp.h"
#include "lq8/vars.h"
#include "lq8/w_transform.h"
#include "platform/win/core/gdi.h"
#include "platform/win/core/window.h"
#include "platform/win/ui/dialog.h"

namespace lq8 {

using namespace win;

// The frequencies must rise with the index, as the search stops at the first one above the limit.
// With npixel 8 and frequencies 0, 1, 2, 3, a limit of 1.5 gives 2 and a limit of 10 gives 4.
int SpectrLines(const float* freq, int npixel, float maxFq) {
    const int half = npixel / 2;
    for (int i = 0; i < half; ++i)
        if (freq[i] > maxFq) return i;
    return half;
}

LRESULT SPECTRWNDPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    constexpr int z = kSlotSpectrum;
    switch (msg) {
        case WM_SIZE:
            SizePlot(z, lParam);
            return 0;
        case WM_PAINT: {
            const int n = SpectrLines(F, Npixel, MaxFq);
            // A highest frequency below the first line leaves nothing to
            // scale: the window stays empty until the scale is raised.
            if (n > 0) {
                GetMinMax(S, MinY_[z], MaxY_[z], n);
                GetMinMax(F, MinX_[z], MaxX_[z], n);
            }
            PaintKey key;
            // The count is in the key even when it is 0, so an empty picture differs from a drawn
            // one. The ranges are left out then, because they were not updated above.
            key.Add(n);
            if (n > 0) {
                AddPlotKey(key, z);
                key.Add(F, n).Add(S, n);
            }
            PaintKept(hwnd, key, [n](HDC hdc) {
                if (n > 0) PutSpectr(hdc, F, S, n, z);
            });
            return 0;
        }
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case kCmdSpectrumScale:
                    // The dialog is modal: the call returns after it has closed, so the repaint
                    // below already uses the new MaxFq.
                    DialogBox(hInst, "DIALOG_MAXFQ", hwnd, MAXFQDLGPROC);
                    InvalidateRect(hwnd, nullptr, TRUE);
                    UpdateWindow(hwnd);
                    return 0;
                case kCmdSpectrumBack:
                    ShowWindow(hwnd, SW_HIDE);
                    FocusBack();
                    return 0;
                default:
                    return DefWindowProc(hwnd, msg, wParam, lParam);
            }
        default:
            return KeptPaintingDefault(hwnd, msg, wParam, lParam);
    }
}

BOOL MAXFQDLGPROC(HWND hdlg, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
        case WM_INITDIALOG:
            SetDlgItemFloat(hdlg, 101, MaxFq);
            return TRUE;
        case WM_COMMAND:
            // Only "OK" closes the dialog; Esc is not a way out of it.
            if (LOWORD(wParam) != 102) return FALSE;
            // The field is read while the dialog still exists, before EndDialog lets it be
            // destroyed.
            MaxFq = GetDlgItemFloat(hdlg, 101);
            EndDialog(hdlg, 0);
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace lq8
