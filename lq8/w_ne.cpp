/*
 * Runs the window of the nonlinear element, where the bias NE->E is typed or clicked before the
 * realisation is converted. TransformMessage sees each message first, and what it leaves is
 * handled here. A full paint draws the characteristic with its marker, while a change of bias only
 * moves the marker by inverting lines. The edit field is the final source of the bias, because the
 * "back" command reads it again before ConvertNE runs.
 */
#include "lq8/w_ne.h"

#include "lq8/d_float.h"
#include "lq8/graph.h"
#include "lq8/initapp.h"
#include "lq8/models.h"
#include "lq8/nelem.h"
#include "lq8/vars.h"
#include "lq8/w_main.h"
#include "lq8/w_transform.h"
#include "platform/win/core/gdi.h"
#include "platform/win/core/window.h"

namespace lq8 {

using namespace win;

namespace {

constexpr int z = kSlotNe;
constexpr int kOk = kSlotNeOk, kEdit = kSlotNeBias;
// The last member is the second edit field; -1 stands for none, where the limiter window names
// two.
constexpr TransformWindow kWindow{z, kOk, kEdit, -1};

// It must match what is on the screen, because the old marker is erased by inverting the same line
// again.
float lastE = 0.0f;  // the bias the marker is drawn at

// The bias marker: an inverted vertical line at v, only within the
// element's voltage range.
void Marker(HDC hdc, float v) {
    // Drawing and erasing pass the same range test, so a marker that was skipped when drawn is
    // skipped when erased.
    if (NE_UMin <= v && v <= NE_UMax) InvertLineV(hdc, toWX(v, z), z);
}

// Moves the marker from lastE to the current bias.
void MoveMarker(HWND hwnd) {
    // The order is erase, remember, draw. With an unchanged bias the two inversions cancel and the
    // marker stays visible.
    HDC hdc = GetDC(hwnd);
    Marker(hdc, lastE);
    lastE = NE->E;
    Marker(hdc, NE->E);
    ReleaseDC(hwnd, hdc);
}

}  // namespace

LRESULT NEWNDPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    LRESULT common = 0;
    if (TransformMessage(kWindow, hwnd, msg, wParam, lParam, &common)) return common;
    switch (msg) {
        case WM_PAINT: {
            // The paint draws the marker at NE->E, so lastE is brought in line with it; a stale
            // value would make the next MoveMarker invert the wrong column.
            lastE = NE->E;
            GetMinMax(NE->U, MinX_[z], MaxX_[z], Npixel);
            GetMinMax(NE->I, MinY_[z], MaxY_[z], Npixel);
            PaintKey key;
            AddPlotKey(key, z);
            key.Add(NE->U, Npixel).Add(NE->I, Npixel).Add(nHeight[z]);
            // The voltage limits are in the key because Marker uses them to decide whether the
            // line appears.
            key.Add(NE->E).Add(NE_UMin).Add(NE_UMax);
            PaintKept(hwnd, key, [](HDC hdc) {
                FieldLabel(hdc, z, 10, kField1X, "E=");
                StripText(hdc, z, 110, "B");
                PutGraphik(hdc, NE->U, NE->I, Npixel, z);
                Marker(hdc, NE->E);
            });
            return 0;
        }
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case kOk:
                    NE->E = GetWindowFloat(Hwnd[kEdit]);
                    MoveMarker(hwnd);
                    return 0;
                case kCmdBack:
                    // The number in the field counts even if "OK" was not pressed.
                    SendMessage(hwnd, WM_COMMAND, kOk, 0);
                    ShowWindow(hwnd, SW_HIDE);
                    // SendMessage returns after kOk has been handled, so the conversion already
                    // sees the new bias. UpdateModelWindow follows because it recomputes the
                    // statistics from the converted realisation.
                    ConvertNE();
                    UpdateModelWindow();
                    return 0;
                default:
                    return DefWindowProc(hwnd, msg, wParam, lParam);
            }
        case WM_LBUTTONDOWN: {
            const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
            if (!InFrame(z, x, y)) return 0;
            // toX relies on the x range that the last WM_PAINT stored for this slot.
            NE->E = toX(x, z);
            // The field has to follow the click, since kCmdBack reads the bias from it and would
            // otherwise bring back the old number.
            SetWindowFloat(Hwnd[kEdit], NE->E);
            MoveMarker(hwnd);
            return 0;
        }
        default:
            return KeptPaintingDefault(hwnd, msg, wParam, lParam);
    }
}

}  // namespace lq8
