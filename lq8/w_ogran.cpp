/*
 * Runs the limiter window, where one or two clipping levels are set on a plot of the realisation
 * and then applied to it. CurOgran decides which bounds exist, and through HasMin and HasMax it
 * governs the labels, the markers and the mouse buttons. Typed and clicked values both go through
 * the edit fields and TakeBounds, which checks the pair and moves the markers. The "back" command
 * repeats that check, clips Y in place and refreshes the modelling window.
 */
#include "lq8/w_ogran.h"

#include "lq8/d_float.h"
#include "lq8/graph.h"
#include "lq8/initapp.h"
#include "lq8/ogran.h"
#include "lq8/vars.h"
#include "lq8/w_main.h"
#include "lq8/w_transform.h"
#include "platform/win/core/gdi.h"
#include "platform/win/core/window.h"
#include "platform/win/ui/msgbox.h"

namespace lq8 {

using namespace win;

namespace {

constexpr int z = kSlotOgran;
constexpr int kOk = kSlotOgranOk, kEditMin = kSlotOgranMin, kEditMax = kSlotOgranMax;
constexpr TransformWindow kWindow{z, kOk, kEditMin, kEditMax};

// TakeBounds erases the old markers by inverting them at these values, so they must follow each
// drawing.
float lastMin = 0.0f, lastMax = 0.0f;  // the bounds the markers are drawn at

bool HasMin() {
    return CurOgran == kOgranMin || CurOgran == kOgranBoth;
}
bool HasMax() {
    return CurOgran == kOgranMax || CurOgran == kOgranBoth;
}

// A horizontal inverted line at a bound, only within the plotted range.
void Level(HDC hdc, float v) {
    // With Y between -2 and 3, a bound of 5 draws no line. The same test applies when erasing, so
    // nothing is inverted by mistake.
    if (MinY_[z] <= v && v <= MaxY_[z]) InvertLineH(hdc, toWY(v, z), z);
}

void Markers(HDC hdc, float lo, float hi) {
    if (HasMin()) Level(hdc, lo);
    if (HasMax()) Level(hdc, hi);
}

// "OK": takes both fields; a two-sided limiter needs the lower bound below
// the upper one. -1 for a refused pair, else 0.
LRESULT TakeBounds(HWND hwnd) {
    Ogran_Min = GetWindowFloat(Hwnd[kEditMin]);
    Ogran_Max = GetWindowFloat(Hwnd[kEditMax]);
    // Written as a negated "less than", the test refuses equal bounds too, such as 1 and 1, and
    // also a NaN. A one-sided limiter skips it because its other field has no meaning.
    if (CurOgran == kOgranBoth && !(Ogran_Min < Ogran_Max)) {
        MessageBox(nullptr, kBadOgran, nullptr, MB_TASKMODAL);
        return -1;
    }
    HDC hdc = GetDC(hwnd);
    // The old lines are inverted away before lastMin and lastMax are overwritten; afterwards their
    // positions would be lost.
    Markers(hdc, lastMin, lastMax);
    lastMin = Ogran_Min;
    lastMax = Ogran_Max;
    Markers(hdc, Ogran_Min, Ogran_Max);
    ReleaseDC(hwnd, hdc);
    return 0;
}

}  // namespace

LRESULT OGRANWNDPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    LRESULT common = 0;
    if (TransformMessage(kWindow, hwnd, msg, wParam, lParam, &common)) return common;
    switch (msg) {
        case WM_PAINT: {
            GetMinMax(A, MinX_[z], MaxX_[z], Npixel);
            GetMinMax(Y, MinY_[z], MaxY_[z], Npixel);
            // The paint below draws the markers at the current bounds, so the remembered ones are
            // set to match.
            lastMin = Ogran_Min;
            lastMax = Ogran_Max;
            PaintKey key;
            AddPlotKey(key, z);
            key.Add(A, Npixel).Add(Y, Npixel).Add(nHeight[z]);
            // CurOgran is part of the key because it selects the labels and lines, even when both
            // bounds stay the same.
            key.Add(CurOgran).Add(Ogran_Min).Add(Ogran_Max);
            PaintKept(hwnd, key, [](HDC hdc) {
                if (HasMin()) {
                    FieldLabel(hdc, z, 10, kField1X, "Umin=");
                    StripText(hdc, z, 110, "B");
                }
                if (HasMax()) {
                    FieldLabel(hdc, z, 160, kField2X, "Umax=");
                    StripText(hdc, z, 260, "B");
                }
                PutGraphik(hdc, A, Y, Npixel, z);
                Markers(hdc, Ogran_Min, Ogran_Max);
            });
            return 0;
        }
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case kOk:
                    return TakeBounds(hwnd);
                case kCmdBack:
                    // A refused pair comes back as -1 from TakeBounds; the window then stays open
                    // and Y is not clipped.
                    if (SendMessage(hwnd, WM_COMMAND, kOk, 0) == -1) return -1;
                    ShowWindow(hwnd, SW_HIDE);
                    // Clipping precedes UpdateModelWindow, which builds the statistics and the
                    // histogram from the realisation as it then stands.
                    CalcOgran(Y, Npixel, CurOgran, Ogran_Min, Ogran_Max);
                    UpdateModelWindow();
                    ShowWindow(Hwnd[kEditMin], SW_HIDE);
                    ShowWindow(Hwnd[kEditMax], SW_HIDE);
                    return 0;
                default:
                    return DefWindowProc(hwnd, msg, wParam, lParam);
            }
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN: {
            const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
            const bool upper = msg == WM_RBUTTONDOWN;
            // The left button serves the lower bound and the right one the upper. With a
            // lower-only limiter a right click is ignored, as is a click outside the plot frame.
            if ((upper ? !HasMax() : !HasMin()) || !InFrame(z, x, y)) return 0;
            (upper ? Ogran_Max : Ogran_Min) = toY(y, z);
            // The field must be filled before kOk is sent, because TakeBounds reads both bounds
            // back from the fields and overwrites the value assigned above.
            SetWindowFloat(Hwnd[upper ? kEditMax : kEditMin], toY(y, z));
            SendMessage(hwnd, WM_COMMAND, kOk, 0);
            return 0;
        }
        default:
            return KeptPaintingDefault(hwnd, msg, wParam, lParam);
    }
}

}  // namespace lq8
