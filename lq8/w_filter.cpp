/*
 * Shows the spectrum with the filter's edges and lets the user move them. Typed and clicked edges
 * take one path: the fields are read by TakeEdges into Filter_F1 and Filter_F2, and the markers
 * are moved by inverting pixels. Inverting erases only what was drawn at the same place, so lastF1
 * and lastF2 must follow what is on the screen. Leaving with kCmdBack repeats the check before the
 * realisation is filtered.
 */
#include "lq8/w_filter.h"

#include "lq8/d_float.h"
#include "lq8/filter.h"
#include "lq8/graph.h"
#include "lq8/initapp.h"
#include "lq8/spectr.h"
#include "lq8/vars.h"
#include "lq8/w_main.h"
#include "lq8/w_transform.h"
#include "platform/win/core/gdi.h"
#include "platform/win/core/window.h"
#include "platform/win/ui/msgbox.h"

namespace lq8 {

using namespace win;

namespace {

constexpr int z = kSlotFilter;
constexpr int kOk = kSlotFilterOk, kEdit1 = kSlotFilterF1, kEdit2 = kSlotFilterF2;
constexpr TransformWindow kWindow{z, kOk, kEdit1, kEdit2};

float lastF1 = 0.0f, lastF2 = 0.0f;  // the edges the markers are drawn at

bool TwoEdges() {
    return CurFilter == kBandPass || CurFilter == kBandStop;
}

// Both ends count as inside; a NaN does not.
bool InBand(float f) {
    return 0 <= f && f <= MaxFq;
}

// "OK": takes both fields; a band filter needs the first edge below the
// second. -1 for a refused pair (the markers stay), else 0.
LRESULT TakeEdges(HWND hwnd) {
    Filter_F1 = GetWindowFloat(Hwnd[kEdit1]);
    Filter_F2 = GetWindowFloat(Hwnd[kEdit2]);
    // Equal edges are refused too: 2 and 2 fail, 2 and 3 pass. Filters with one edge skip the
    // test, whatever the second field holds.
    if (TwoEdges() && !(Filter_F1 < Filter_F2)) {
        MessageBox(nullptr, kBadFilter, nullptr, MB_TASKMODAL);
        return -1;
    }
    HDC hdc = GetDC(hwnd);
    // The first call inverts the old markers away, the second draws the new ones. CurFilter must
    // still be the filter they were drawn for, as it decides which lines are inverted.
    FilterMarkers(hdc, lastF1, lastF2);
    FilterMarkers(hdc, Filter_F1, Filter_F2);
    ReleaseDC(hwnd, hdc);
    lastF1 = Filter_F1;
    lastF2 = Filter_F2;
    return 0;
}

}  // namespace

void FilterMarkers(HDC hdc, float f1, float f2) {
    const int left = WXN_[z], right = WXK_[z];
    const int top = WYK_[z] + 10, bottom = WYN_[z] - 10;
    const int x1 = toWX(f1, z), x2 = toWX(f2, z);
    if (InBand(f1)) {
        InvertLineV(hdc, x1, z);
        switch (CurFilter) {
            case kLowPass:
                InvertLine(hdc, left, top, x1, top);
                InvertLine(hdc, right, bottom, x1, bottom);
                break;
            case kHighPass:
                InvertLine(hdc, right, top, x1, top);
                InvertLine(hdc, left, bottom, x1, bottom);
                break;
            // With edges 2 and 5 the bottom line runs from the left border to 2 and the top line
            // from 2 to 5; the bottom line beyond 5 is added with the second edge below.
            case kBandPass:
                InvertLine(hdc, x2, top, x1, top);
                InvertLine(hdc, left, bottom, x1, bottom);
                break;
            case kBandStop:
                InvertLine(hdc, left, top, x1, top);
                InvertLine(hdc, x2, bottom, x1, bottom);
                break;
            default:
                break;
        }
    }
    // Low-pass and high-pass filters have no second edge, so f2 draws nothing for them.
    if (TwoEdges() && InBand(f2)) {
        InvertLineV(hdc, x2, z);
        if (CurFilter == kBandStop) InvertLine(hdc, right, top, x2, top);
        if (CurFilter == kBandPass) InvertLine(hdc, right, bottom, x2, bottom);
    }
}

LRESULT FILTERWNDPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    LRESULT common = 0;
    // TransformMessage sees each message first; the cases below get only what it leaves.
    if (TransformMessage(kWindow, hwnd, msg, wParam, lParam, &common)) return common;
    switch (msg) {
        case WM_CREATE:
            // Every spectrum brings the edges into range and shows them here.
            SetFilterEdgeView([](float f1, float f2) {
                // The handles are tested because an edge update may come while a field has no
                // window.
                if (Hwnd[kEdit1]) SetWindowFloat(Hwnd[kEdit1], f1);
                if (Hwnd[kEdit2]) SetWindowFloat(Hwnd[kEdit2], f2);
            });
            return 0;
        case WM_DESTROY:
            // Withdraws the callback, so that later spectra do not write to the fields of a
            // destroyed window.
            SetFilterEdgeView({});
            return 0;
        case WM_PAINT: {
            // Must come first: it renews F and S, from which the ranges are taken, and may move
            // the edges that enter the key and the picture.
            CalcSpectr();
            GetMinMax(F, MinX_[z], MaxX_[z], Npixel / 2);
            GetMinMax(S, MinY_[z], MaxY_[z], Npixel / 2);
            PaintKey key;
            AddPlotKey(key, z);
            // Whatever the drawing below depends on belongs in the key; a new input to the picture
            // needs an entry here too.
            key.Add(F, Npixel / 2).Add(S, Npixel / 2).Add(nHeight[z]);
            key.Add(CurFilter).Add(Filter_F1).Add(Filter_F2).Add(MaxFq);
            PaintKept(hwnd, key, [](HDC hdc) {
                FieldLabel(hdc, z, 10, kField1X, "F1=");
                StripText(hdc, z, 110, "кГц");
                if (TwoEdges()) {
                    FieldLabel(hdc, z, 160, kField2X, "F2=");
                    StripText(hdc, z, 260, "кГц");
                }
                PutSpectr(hdc, F, S, Npixel / 2, z);
                FilterMarkers(hdc, Filter_F1, Filter_F2);
            });
            // The picture now carries markers at these edges, so the next TakeEdges must erase
            // them there.
            lastF1 = Filter_F1;
            lastF2 = Filter_F2;
            return 0;
        }
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case kOk:
                    return TakeEdges(hwnd);
                case kCmdBack:
                    // SendMessage returns the result of TakeEdges. On a refused pair the window
                    // stays open and the realisation is left unfiltered.
                    if (SendMessage(hwnd, WM_COMMAND, kOk, 0) == -1) return -1;
                    ShowWindow(hwnd, SW_HIDE);
                    Filtering();
                    UpdateModelWindow();
                    // Hidden again so that a low-pass or high-pass filter chosen next opens
                    // without it; the main window shows it for band filters.
                    ShowWindow(Hwnd[kEdit2], SW_HIDE);
                    return 0;
                default:
                    return DefWindowProc(hwnd, msg, wParam, lParam);
            }
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN: {
            const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
            const bool second = msg == WM_RBUTTONDOWN;
            // The right button has no edge to set for a one-edge filter, and clicks outside the
            // plot frame have no frequency.
            if ((second && !TwoEdges()) || !InFrame(z, x, y)) return 0;
            // The edge passes through its field: the value taken is the one shown.
            SetWindowFloat(Hwnd[second ? kEdit2 : kEdit1], toX(x, z));
            (second ? Filter_F2 : Filter_F1) = toX(x, z);
            // TakeEdges reads both edges back from the fields, so the clicked value had to be
            // written there first.
            SendMessage(hwnd, WM_COMMAND, kOk, 0);
            return 0;
        }
        default:
            return KeptPaintingDefault(hwnd, msg, wParam, lParam);
    }
}

}  // namespace lq8
