#include "lq8/w_mod.h"

#include <cstdio>
#include <string>

#include "lq8/graph.h"
#include "lq8/law_text.h"
#include "lq8/spectr.h"
#include "lq8/vars.h"
#include "lq8/w_transform.h"
#include "platform/util/utf8.h"
#include "platform/win/gdi.h"
#include "platform/win/window.h"

namespace lq8 {

using namespace win;

namespace {

constexpr int kStatBuffer = 80;  // characters, terminator included

// Shows the spectrum window with a new title and paints it at once.
void ShowSpectr(const char* title, bool power) {
    SetWindowText(Hwnd[24], title);
    CalcSpectr();
    if (power)
        for (int i = 0; i < Npixel; ++i) S[i] = static_cast<float>(double(S[i]) * S[i]);
    ShowWindow(Hwnd[24], SW_SHOW);
    InvalidateRect(Hwnd[24], nullptr, TRUE);
    UpdateWindow(Hwnd[24]);
}

}  // namespace

std::string StatLine(float e0, float ex) {
    // %f of a float near its limit is about 46 characters; two of them and
    // the labels fit in 160, the strip keeps its first 79 characters.
    char buf[256];
    std::snprintf(buf, sizeof buf, "Выборочное ср. знач. = %f     Выборочное СКО = %f", double(e0),
                  double(ex));
    return CutChars(buf, kStatBuffer - 1);
}

LRESULT MOD1WNDPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_GETMINMAXINFO:
            reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {600, 400};
            return 0;
        case WM_SIZE: {
            const int w = LOWORD(lParam), h = HIWORD(lParam);
            nWidth[20] = static_cast<int16_t>(w);
            nHeight[20] = static_cast<int16_t>(h);
            MoveWindow(Hwnd[23], 0, 0, w, 20, TRUE);
            MoveWindow(Hwnd[21], 0, 20, w, h / 2 - 20, TRUE);
            MoveWindow(Hwnd[22], 0, h / 2, w, h / 2, TRUE);
            return 0;
        }
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case 321:
                    ShowSpectr(kAmplSpectrTitle, false);
                    return 0;
                case 325:
                    ShowSpectr(kPowerSpectrTitle, true);
                    return 0;
                case 322:
                    for (int slot : {21, 22, 23, 20}) ShowWindow(Hwnd[slot], SW_HIDE);
                    SetFocus(Hwnd[0]);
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
            nWidth[23] = static_cast<int16_t>(LOWORD(lParam));
            nHeight[23] = static_cast<int16_t>(HIWORD(lParam));
            return 0;
        case WM_PAINT: {
            const std::string text = StatLine(E0, Ex);
            const int n = static_cast<int>(util::utf8::CountChars(text));
            PAINTSTRUCT ps;
            HDC hdc = BeginPaint(hwnd, &ps);
            SIZE size{};
            GetTextExtentPoint(hdc, text.c_str(), n, &size);
            TextOut(hdc, (nWidth[23] - size.cx) / 2, (nHeight[23] - size.cy) / 2, text.c_str(), n);
            EndPaint(hwnd, &ps);
            return 0;
        }
        default:
            return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

LRESULT MOD1GRAPHWNDPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    constexpr int z = 21;
    switch (msg) {
        case WM_SIZE:
            SizePlot(z, lParam);
            return 0;
        case WM_PAINT: {
            GetMinMax(Y, _MinY[z], _MaxY[z], Npixel);
            _MinX[z] = X0;
            _MaxX[z] = X1;
            PAINTSTRUCT ps;
            HDC hdc = BeginPaint(hwnd, &ps);
            PutGraphik(hdc, A, Y, Npixel, z);
            HPEN old = SelectObject(hdc, violpen);
            LineH(hdc, toWY(E0, z), z);
            SelectObject(hdc, old);
            EndPaint(hwnd, &ps);
            return 0;
        }
        default:
            return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

LRESULT MOD1GISTWNDPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    constexpr int z = 22;
    switch (msg) {
        case WM_SIZE:
            SizePlot(z, lParam);
            return 0;
        case WM_PAINT: {
            GetMinMax(G, _MinY[z], _MaxY[z], NN);
            // The classes were built over the extremes of the realisation.
            _MinX[z] = _MinY[21];
            _MaxX[z] = _MaxY[21];
            PAINTSTRUCT ps;
            HDC hdc = BeginPaint(hwnd, &ps);
            PutGist(hdc, GA, G, NN, z);
            HPEN old = SelectObject(hdc, redpen);
            LineV(hdc, toWX(E0, z), z);
            SelectObject(hdc, old);
            EndPaint(hwnd, &ps);
            return 0;
        }
        default:
            return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

}  // namespace lq8
