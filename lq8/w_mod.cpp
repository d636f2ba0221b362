/*
 * Runs the modelling window, its three child panes and the commands that open the spectrum window.
 * The parent stores its client size and lays out the children, while the statistics strip, the
 * realisation and the histogram paint themselves from shared globals such as E0, Ex, A, Y, GA and
 * G. In its WM_PAINT a pane collects the values its picture depends on in a PaintKey and hands
 * that to PaintKept with the drawing code. The plots also share the range arrays indexed by slot,
 * and the histogram reads the realisation's range, so the realisation has to be painted first.
 */
#include "lq8/w_mod.h"

#include <cstdio>
#include <string>

#include "lq8/graph.h"
#include "lq8/initapp.h"
#include "lq8/law_text.h"
#include "lq8/spectr.h"
#include "lq8/vars.h"
#include "lq8/w_transform.h"
#include "platform/util/utf8.h"
#include "platform/win/core/gdi.h"
#include "platform/win/core/window.h"

namespace lq8 {

using namespace win;

namespace {

constexpr int kStatBuffer = 80;  // characters, terminator included

// Shows the spectrum window with a new title and paints it at once.
void ShowSpectr(const char* title, bool power) {
    SetWindowText(Hwnd[kSlotSpectrum], title);
    // This has to come before the squaring, which overwrites S in place; otherwise choosing the
    // power spectrum twice would square values already squared.
    CalcSpectr();
    // The power spectrum is the square of the amplitude one, so a line of 3 becomes 9. The whole
    // array is squared, although the spectrum window draws at most its first half.
    if (power)
        for (int i = 0; i < Npixel; ++i) S[i] = static_cast<float>(double(S[i]) * S[i]);
    ShowWindow(Hwnd[kSlotSpectrum], SW_SHOW);
    InvalidateRect(Hwnd[kSlotSpectrum], nullptr, TRUE);
    UpdateWindow(Hwnd[kSlotSpectrum]);
}

}  // namespace

std::string StatLine(float e0, float ex) {
    // %f of a float near its limit is about 46 characters; two of them and
    // the labels fit in 160, the strip keeps its first 79 characters.
    char buf[256];
    std::snprintf(buf, sizeof buf, "Выборочное ср. знач. = %f     Выборочное СКО = %f", double(e0),
                  double(ex));
    // The cut is made in characters, not bytes: the Cyrillic letters take two bytes each in UTF-8,
    // so the byte length may exceed 79.
    return CutChars(buf, kStatBuffer - 1);
}

LRESULT MOD1WNDPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_GETMINMAXINFO:
            // The limit applies to the outer window while it is being resized and keeps the height
            // h / 2 - 20 used below positive.
            reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {600, 400};
            return 0;
        case WM_SIZE: {
            const int w = LOWORD(lParam), h = HIWORD(lParam);
            // The size is kept because UpdateModelWindow lays the children out again without a
            // WM_SIZE.
            nWidth[kSlotModelling] = static_cast<int16_t>(w);
            nHeight[kSlotModelling] = static_cast<int16_t>(h);
            // For a client height of 500 the strip covers 0 to 20, the realisation 20 to 250 and
            // the histogram 250 to 500.
            MoveWindow(Hwnd[kSlotModTitle], 0, 0, w, 20, TRUE);
            MoveWindow(Hwnd[kSlotRealisation], 0, 20, w, h / 2 - 20, TRUE);
            MoveWindow(Hwnd[kSlotHistogram], 0, h / 2, w, h / 2, TRUE);
            return 0;
        }
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case kCmdAmplSpectrum:
                    ShowSpectr(kAmplSpectrTitle, false);
                    return 0;
                case kCmdPowerSpectrum:
                    ShowSpectr(kPowerSpectrTitle, true);
                    return 0;
                case kCmdCloseModelling:
                    // The windows are hidden, not destroyed, so their handles in Hwnd stay valid
                    // and UpdateModelWindow can show them again.
                    for (int slot : {21, 22, 23, 20}) ShowWindow(Hwnd[slot], SW_HIDE);
                    SetFocus(Hwnd[kSlotMain]);
                    return 0;
                default:
                    return DefWindowProc(hwnd, msg, wParam, lParam);
            }
        default:
            return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

LRESULT MOD1TITLEWNDPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_SIZE:
            nWidth[kSlotModTitle] = static_cast<int16_t>(LOWORD(lParam));
            nHeight[kSlotModTitle] = static_cast<int16_t>(HIWORD(lParam));
            return 0;
        case WM_PAINT: {
            const std::string text = StatLine(E0, Ex);
            // The text functions below are given a length in characters, which is smaller than
            // text.size() for Cyrillic UTF-8.
            const int n = static_cast<int>(util::utf8::CountChars(text));
            const int w = nWidth[kSlotModTitle], h = nHeight[kSlotModTitle];
            PaintKey key;
            key.Add(text).Add(w).Add(h);
            PaintKept(hwnd, key, [&](HDC hdc) {
                SIZE size{};
                GetTextExtentPoint(hdc, text.c_str(), n, &size);
                TextOut(hdc, (w - size.cx) / 2, (h - size.cy) / 2, text.c_str(), n);
            });
            return 0;
        }
        default:
            return KeptPaintingDefault(hwnd, msg, wParam, lParam);
    }
}

LRESULT MOD1GRAPHWNDPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    constexpr int z = kSlotRealisation;
    switch (msg) {
        case WM_SIZE:
            SizePlot(z, lParam);
            return 0;
        case WM_PAINT: {
            // The range is taken afresh at each paint because the limiter rewrites Y in place. The
            // x range comes from X0 and X1 instead of a scan of A.
            GetMinMax(Y, MinY_[z], MaxY_[z], Npixel);
            MinX_[z] = X0;
            MaxX_[z] = X1;
            PaintKey key;
            AddPlotKey(key, z);
            // Whatever the drawing reads belongs in the key: the curve needs A and Y, the mean
            // line E0. A value left out could change without the key showing it.
            key.Add(A, Npixel).Add(Y, Npixel).Add(E0);
            PaintKept(hwnd, key, [](HDC hdc) {
                PutGraphik(hdc, A, Y, Npixel, z);
                HPEN old = SelectObject(hdc, violpen);
                LineH(hdc, toWY(E0, z), z);
                // The previous pen goes back into the device context, so violpen does not stay
                // selected after the drawing.
                SelectObject(hdc, old);
            });
            return 0;
        }
        default:
            return KeptPaintingDefault(hwnd, msg, wParam, lParam);
    }
}

LRESULT MOD1GISTWNDPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    constexpr int z = kSlotHistogram;
    switch (msg) {
        case WM_SIZE:
            SizePlot(z, lParam);
            return 0;
        case WM_PAINT: {
            GetMinMax(G, MinY_[z], MaxY_[z], NN);
            // The classes were built over the extremes of the realisation.
            MinX_[z] = MinY_[kSlotRealisation];
            MaxX_[z] = MaxY_[kSlotRealisation];
            PaintKey key;
            AddPlotKey(key, z);
            key.Add(GA, NN).Add(G, NN).Add(E0);
            // The theoretical density is not among PutGist's arguments, so what it depends on is
            // added to the key separately.
            AddGistDensityKey(key);
            PaintKept(hwnd, key, [](HDC hdc) {
                PutGist(hdc, GA, G, NN, z);
                HPEN old = SelectObject(hdc, redpen);
                // Values of the realisation run along x here, so the mean is a vertical line,
                // whereas it is horizontal in the realisation plot.
                LineV(hdc, toWX(E0, z), z);
                SelectObject(hdc, old);
            });
            return 0;
        }
        default:
            return KeptPaintingDefault(hwnd, msg, wParam, lParam);
    }
}

}  // namespace lq8
