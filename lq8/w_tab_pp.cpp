/*
 * Shows the table of distribution laws five rows at a time and lets the mouse, the keys and the
 * scroll bar move through it. The state is in ZT: FirstPos is the law in the top row and
 * CurrentPos the selected one, both counted from 0. Input handlers change these positions and then
 * call RedrawMAIN1Wins, upon which the cells work out from their own handle which law they show.
 * Editing and deleting are passed to the main window as commands that act on the current row.
 * MAIN2WNDPROC stands apart and paints a strip with a bitmap.
 */
#include "lq8/w_tab_pp.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "classes/win/bmp.h"
#include "lq8/graph.h"
#include "lq8/initapp.h"
#include "lq8/law_text.h"
#include "lq8/paint_cache.h"
#include "lq8/table.h"
#include "lq8/teor_fx.h"
#include "lq8/vars.h"
#include "platform/win/core/gdi.h"
#include "platform/win/core/window.h"
#include "platform/win/ui/controls/controls.h"

namespace lq8 {

using namespace win;

namespace {

const char kTitle[] = "Законы распределения";

// The row (0 ... 4) of a cell window whose first row is in slot `base`.
int RowOf(HWND hwnd, int base) {
    for (int k = 0; k < kTableRows; ++k)
        if (Hwnd[base + k] == hwnd) return k;
    // An unknown handle counts as row 0, so the result can be used as an index without a check.
    return 0;
}

int Len(const char* s) {
    return static_cast<int>(std::strlen(s));
}

// Draws TEXT centred horizontally at the height `y` computes from the free
// height (client height minus the text's).
template <class Fy>
void DrawCentred(HDC hdc, int w, int h, const char* text, Fy y) {
    // The callback receives the free height, so it expresses a proportion: with a height of 100
    // and a text 16 high it gets 84, and half of that puts the text at 42.
    SIZE ext{};
    GetTextExtentPoint(hdc, text, Len(text), &ext);
    TextOut(hdc, (w - ext.cx) / 2, y(h - ext.cy), text, Len(text));
}

void Select(int k) {
    // With FirstPos 3, a click on row 2 selects position 5. The whole table is redrawn because the
    // row selected before has to lose its red colour.
    ZT.CurrentPos = static_cast<int16_t>(ZT.FirstPos + k);
    RedrawMAIN1Wins();
}

// Puts the first shown position into 0 ... 5 and the scroll bar's thumb there.
void SetFirstPos(int pos) {
    // Callers may pass a position out of range: -1 becomes 0 and 7 becomes 5, the last start that
    // still fills five rows. The rows are not redrawn here; that is left to the caller.
    pos = std::clamp(pos, 0, kTableMax - kTableRows);
    ZT.FirstPos = static_cast<int16_t>(pos);
    SetScrollPos(Hwnd[kSlotTableScroll], SB_CTL, pos, TRUE);
}

// Mouse on a name or graph cell: select the row; a left double click then
// edits the law, a right double click deletes it.
bool CellMouse(HWND hwnd, UINT msg, int base) {
    // Other messages are reported as not handled, so the calling procedure can give them its
    // default treatment.
    if (msg != WM_LBUTTONDOWN && msg != WM_LBUTTONDBLCLK && msg != WM_RBUTTONDBLCLK) return false;
    // The selection comes before the commands below, since they carry no row number and rely on
    // CurrentPos.
    Select(RowOf(hwnd, base));
    if (msg == WM_LBUTTONDBLCLK) SendMessage(Hwnd[kSlotMain], WM_COMMAND, kCmdEditLaw, 0);
    if (msg == WM_RBUTTONDBLCLK) SendMessage(Hwnd[kSlotMain], WM_COMMAND, kCmdDeleteLaw, 0);
    return true;
}

// What the density cell of slot z, showing row n, draws from: the law, the
// range of the curve, the frame and whether the x labels are shown.
PaintKey DensityKey(int z, int n) {
    PaintKey key;
    // The law's kind and parameters stand in the key instead of its position, so an edited law
    // changes the key although its row stays the same.
    key.Add(ZT.getT(n)).Add(ZT.getP1(n)).Add(ZT.getP2(n)).Add(ZT.getP3(n));
    key.Add(Y0).Add(Y1);
    AddFrameKey(key, z);
    return key;
}

}  // namespace

int RedrawMAIN1Wins() {
    for (int k = 0; k < kTableRows; ++k) {
        for (int slot : {kSlotRowNumber + k, kSlotRowParams + k, kSlotRowDensity + k}) {
            ShowWindow(Hwnd[slot], SW_SHOW);
            InvalidateRect(Hwnd[slot], nullptr, TRUE);
            // Paints the cell at once, so the table keeps up while the scroll thumb is dragged or
            // a key is held down.
            UpdateWindow(Hwnd[slot]);
        }
    }
    return 0;
}

void ScrollToCurrentRow() {
    // Moves the view as little as possible. From FirstPos 2, position 7 gives 3 and position 1
    // gives 1, while positions 2 to 6 leave it alone.
    int first = ZT.FirstPos;
    if (ZT.CurrentPos < first) first = ZT.CurrentPos;
    if (ZT.CurrentPos > first + kTableRows - 1) first = ZT.CurrentPos - (kTableRows - 1);
    SetFirstPos(first);
}

bool TableKey(UINT vk) {
    // An empty table would give -1; raising it to 0 keeps the bounds of std::clamp below in order.
    const int last = std::max(ZT.getSize() - 1, 0);
    int pos = ZT.CurrentPos;
    switch (vk) {
        case VK_UP:
            pos -= 1;
            break;
        case VK_DOWN:
            pos += 1;
            break;
        case VK_PRIOR:
            pos -= kTableRows;
            break;
        case VK_NEXT:
            pos += kTableRows;
            break;
        case VK_HOME:
            pos = 0;
            break;
        case VK_END:
            pos = last;
            break;
        case VK_RETURN:
            // The position is unchanged, so Enter returns without the scrolling and redrawing done
            // for the movement keys.
            SendMessage(Hwnd[kSlotMain], WM_COMMAND, kCmdEditLaw, 0);
            return true;
        default:
            // Tells the caller that the key does not belong to the table.
            return false;
    }
    // One clamp serves all the movement keys. With three laws and position 1, Page Down first
    // gives 6 and then 2, the last law.
    ZT.CurrentPos = static_cast<int16_t>(std::clamp(pos, 0, last));
    // The view is scrolled before the redraw, because the cells read FirstPos while painting.
    ScrollToCurrentRow();
    RedrawMAIN1Wins();
    return true;
}

LRESULT MAIN1WNDPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_SIZE: {
            const int w = LOWORD(lParam), h = HIWORD(lParam);
            nWidth[kSlotTable] = static_cast<int16_t>(w);
            nHeight[kSlotTable] = static_cast<int16_t>(h);
            const int H = (h - 20) / 5;
            MoveWindow(Hwnd[kSlotTableTitle], 0, 0, w, 20, TRUE);
            MoveWindow(Hwnd[kSlotTableScroll], w - 20, 20, 20, h - 20, TRUE);
            for (int k = 0; k < kTableRows; ++k) {
                // Multiplying before dividing keeps the rounding from adding up. For h = 323 the
                // rows are 60 high and start at 20, 80, 141, 201 and 262, where 20 + k * H would
                // put the last at 260.
                const int y = 20 + k * (h - 20) / 5;
                MoveWindow(Hwnd[kSlotRowNumber + k], 0, y, 30, H, TRUE);
                // The columns and the scroll bar add up to the full width: for w = 800 the number
                // takes 0 to 30, the law 30 to 530, the density 530 to 780 and the bar 780 to 800.
                MoveWindow(Hwnd[kSlotRowParams + k], 30, y, w - 300, H, TRUE);
                MoveWindow(Hwnd[kSlotRowDensity + k], w - 270, y, 250, H, TRUE);
            }
            return 0;
        }
        case WM_VSCROLL: {
            int pos = ZT.FirstPos;
            switch (LOWORD(wParam)) {
                case SB_LINEUP:
                    pos -= 1;
                    break;
                case SB_LINEDOWN:
                    pos += 1;
                    break;
                // There are just six starting positions, 0 to 5, and a page is five rows, so a
                // page step amounts to a jump to the end of the range.
                case SB_PAGEUP:
                case SB_TOP:
                    pos = 0;
                    break;
                case SB_PAGEDOWN:
                case SB_BOTTOM:
                    pos = 5;
                    break;
                case SB_THUMBPOSITION:
                case SB_THUMBTRACK:
                    pos = static_cast<int16_t>(LOWORD(lParam));
                    break;
                // Other scroll codes keep the position; the rows are still redrawn below.
                default:
                    break;
            }
            SetFirstPos(pos);
            RedrawMAIN1Wins();
            return 0;
        }
        default:
            return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

LRESULT MAIN2WNDPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // They are static because WM_SIZE and WM_PAINT arrive in separate calls; for the same reason
    // the lambda below can read them without a capture.
    static int w = 0, h = 0;  // the strip's own client size
    switch (msg) {
        case WM_SIZE:
            w = LOWORD(lParam);
            h = HIWORD(lParam);
            return 0;
        case WM_PAINT: {
            PaintKey key;
            key.Add(w).Add(h);
            PaintKept(hwnd, key, [](HDC hdc) {
                // Centres an area of 300 by 64: a strip of 500 by 84 puts its corner at (100, 10).
                classes::DrawBitmap(hInst, hdc, (w - 300) / 2, (h - 64) / 2, "BITMAP_MAIN");
            });
            return 0;
        }
        default:
            return KeptPaintingDefault(hwnd, msg, wParam, lParam);
    }
}

LRESULT MAIN1TITLEWNDPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_SIZE:
            nWidth[kSlotTableTitle] = static_cast<int16_t>(LOWORD(lParam));
            nHeight[kSlotTableTitle] = static_cast<int16_t>(HIWORD(lParam));
            return 0;
        case WM_PAINT: {
            const int w = nWidth[kSlotTableTitle], h = nHeight[kSlotTableTitle];
            PaintKey key;
            key.Add(w).Add(h);
            PaintKept(hwnd, key, [&](HDC hdc) {
                DrawCentred(hdc, w, h, kTitle, [](int free) { return free / 2; });
            });
            return 0;
        }
        default:
            return KeptPaintingDefault(hwnd, msg, wParam, lParam);
    }
}

LRESULT ZNRWNDPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_SIZE:
            // The five number cells share the size stored under the first slot, which works
            // because MAIN1WNDPROC gives them equal sizes. A layout with unequal rows would need a
            // size for each slot.
            nWidth[kSlotRowNumber] = static_cast<int16_t>(LOWORD(lParam));
            nHeight[kSlotRowNumber] = static_cast<int16_t>(HIWORD(lParam));
            return 0;
        case WM_PAINT: {
            const int k = RowOf(hwnd, kSlotRowNumber);
            // Positions count from 0 but are shown from 1: FirstPos 5 and row 4 give "10".
            const std::string text = std::to_string(ZT.FirstPos + k + 1);
            const bool current = ZT.FirstPos + k == ZT.CurrentPos;
            const int w = nWidth[kSlotRowNumber], h = nHeight[kSlotRowNumber];
            PaintKey key;
            key.Add(text).Add(current).Add(w).Add(h);
            PaintKept(hwnd, key, [&](HDC hdc) {
                if (current) SetTextColor(hdc, RGB(255, 0, 0));
                DrawCentred(hdc, w, h, text.c_str(), [](int free) { return free / 2; });
                // Black is set again so that the red of the current row does not stay in the
                // device context.
                SetTextColor(hdc, RGB(0, 0, 0));
            });
            return 0;
        }
        case WM_LBUTTONDOWN:
            // A number cell only selects its row; double clicks that edit or delete are handled by
            // CellMouse for the other two columns.
            Select(RowOf(hwnd, kSlotRowNumber));
            return 0;
        default:
            return KeptPaintingDefault(hwnd, msg, wParam, lParam);
    }
}

LRESULT ZPARWNDPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_SIZE:
            nWidth[kSlotRowParams] = static_cast<int16_t>(LOWORD(lParam));
            nHeight[kSlotRowParams] = static_cast<int16_t>(HIWORD(lParam));
            return 0;
        case WM_PAINT: {
            const int n = ZT.FirstPos + RowOf(hwnd, kSlotRowParams);
            const int kind = ZT.getT(n);
            // An empty row and a law of kind ZAK_FILE have no parameter line, so they show the
            // name alone.
            const bool hasLine = kind != ZAK_EMPTY && kind != ZAK_FILE;
            const std::string line =
                hasLine ? FormatLawLine(kind, ZT.getP1(n), ZT.getP2(n), ZT.getP3(n))
                        : std::string();
            // The buffer has room for kLawNameChars characters of four bytes, the longest in
            // UTF-8, and a terminator. It starts out as an empty string.
            char name[kLawNameChars * 4 + 1] = {};
            // The kind doubles as the id of the string resource that holds its name, so a new kind
            // needs a string under the same number.
            LoadString(hInst, static_cast<UINT>(kind), name, kLawNameChars + 1);
            const bool current = n == ZT.CurrentPos;
            const int w = nWidth[kSlotRowParams], h = nHeight[kSlotRowParams];
            PaintKey key;
            key.Add(name).Add(hasLine).Add(line).Add(current).Add(w).Add(h);
            PaintKept(hwnd, key, [&](HDC hdc) {
                if (current) SetTextColor(hdc, RGB(255, 0, 0));
                // The name sits at a fifth of the free height and the parameter line at four
                // fifths: with 84 free pixels they are drawn at 16 and 67.
                DrawCentred(hdc, w, h, name, [](int free) { return free / 5; });
                if (hasLine)
                    DrawCentred(hdc, w, h, line.c_str(), [](int free) { return 4 * free / 5; });
                SetTextColor(hdc, RGB(0, 0, 0));
            });
            return 0;
        }
        default:
            // Mouse messages are tried here because CellMouse does its own filtering; what it
            // refuses goes on to the default handling.
            if (CellMouse(hwnd, msg, kSlotRowParams)) return 0;
            return KeptPaintingDefault(hwnd, msg, wParam, lParam);
    }
}

bool LawDensityCurve(int n, std::vector<float>& TX, std::vector<float>& TY) {
    const int kind = ZT.getT(n);
    // Both vectors get 128 zeros before the kind is checked, so they have their full length even
    // when the result is false.
    TX.assign(128, 0.0f);
    TY.assign(128, 0.0f);
    if (kind == ZAK_EMPTY || kind == ZAK_FILE) return false;
    dt = static_cast<float>((double(Y1) - Y0) / 128);
    // The telegraph densities read Npixel: 128 for this curve.
    const int16_t keep = Npixel;
    // Npixel is shared with the other windows, which use it as the length of their arrays, so
    // every way out after this line must put the old value back.
    Npixel = 128;
    for (int i = 0; i < 128; ++i) {
        // For Y0 = -4 and Y1 = 4 the step is 0.0625: sample 64 falls on 0 and the last one, 127,
        // on 3.9375, so Y1 itself is not reached.
        TX[i] = static_cast<float>(double(i) * (double(Y1) - Y0) / 128 + Y0);
        TY[i] = TeorPlotnost(TX[i], static_cast<int16_t>(n));
    }
    Npixel = keep;
    return true;
}

LRESULT ZGRWNDPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_SIZE: {
            const int w = LOWORD(lParam), h = HIWORD(lParam);
            nWidth[kSlotRowDensity] = static_cast<int16_t>(w);
            nHeight[kSlotRowDensity] = static_cast<int16_t>(h);
            // The plot routines look up the frame by slot, so the five density slots are filled
            // with the same values, whichever of the cells was resized.
            for (int z = kSlotRowDensity; z < kSlotRowDensity + kTableRows; ++z) {
                nWidth[z] = nWidth[kSlotRowDensity];
                nHeight[z] = nHeight[kSlotRowDensity];
                // A cell of 250 by 60 gets a frame from 30 to 240 across and 10 to 50 down, with
                // the wider margin on the left. WYN_ is the larger y because screen coordinates
                // grow downwards.
                WXN_[z] = 30;
                WXK_[z] = static_cast<int16_t>(w - 10);
                WYK_[z] = 10;
                WYN_[z] = static_cast<int16_t>(h - 10);
            }
            return 0;
        }
        case WM_PAINT: {
            const int k = RowOf(hwnd, kSlotRowDensity);
            // z is the window slot that selects the frame and the ranges, n the position of the
            // law in the table; scrolling changes n but not z.
            const int z = kSlotRowDensity + k, n = ZT.FirstPos + k;
            const int kind = ZT.getT(n);
            PaintKept(hwnd, DensityKey(z, n), [&](HDC hdc) {
                std::vector<float> TX, TY;
                // A row without a density curve leaves its cell blank.
                if (!LawDensityCurve(n, TX, TY)) return;
                // The ranges are set here, after the key was built. They follow from the law, Y0
                // and Y1, which are in the key already, so DensityKey adds just the frame.
                GetMinMax(TX.data(), MinX_[z], MaxX_[z], 128);
                GetMinMax(TY.data(), MinY_[z], MaxY_[z], 128);
                // These three kinds are drawn with the routine the spectrum window uses for its
                // lines, the others as a curve.
                if (kind == ZAK_PUASSON || kind == ZAK_FOTO || kind == ZAK_SYNCHRO)
                    PutSpectr(hdc, TX.data(), TY.data(), 128, z);
                else
                    PutGraphik(hdc, TX.data(), TY.data(), 128, z);
            });
            return 0;
        }
        default:
            if (CellMouse(hwnd, msg, kSlotRowDensity)) return 0;
            return KeptPaintingDefault(hwnd, msg, wParam, lParam);
    }
}

}  // namespace lq8
