/*
 * Registers the program's window classes and builds its fixed tree of windows, addressing each
 * window by a slot number that indexes shared arrays of handles and client sizes. InitApp has to
 * run before CreateWins, since the windows are created from the classes it registers. Creation
 * goes from parent to child: a child needs its parent's stored handle, and most positions are
 * worked out from the parent's recorded width and height. The table side is shown as it is built,
 * while the popups stay hidden.
 */
#include "lq8/initapp.h"

#include "classes/win/bmp.h"
#include "lq8/vars.h"
#include "lq8/w_filter.h"
#include "lq8/w_kor.h"
#include "lq8/w_main.h"
#include "lq8/w_mod.h"
#include "lq8/w_ne.h"
#include "lq8/w_ogran.h"
#include "lq8/w_spectr.h"
#include "lq8/w_tab_pp.h"
#include "lq8/w_teorsum.h"
#include "platform/win/core/gdi.h"
#include "platform/win/core/resource.h"
#include "platform/win/core/window.h"
#include "platform/win/ui/controls/controls.h"

namespace lq8 {

using namespace win;

// Passed to both class registration and window creation, so it has to be set before InitApp runs.
HINSTANCE hInst = nullptr;
HWND Hwnd[kSlots] = {};
// CreateWins reads these sizes but does not fill them: a parent's entry must be recorded by the
// time its creation or first showing returns, or its children get wrong geometry.
int16_t nWidth[kSlots] = {};
int16_t nHeight[kSlots] = {};

// Forgets handles and sizes without destroying any window.
void ResetWindows() {
    for (int s = 0; s < kSlots; ++s) {
        Hwnd[s] = nullptr;
        nWidth[s] = 0;
        nHeight[s] = 0;
    }
}

namespace {

// One window class to register; a null menu gives windows of the class no menu bar.
struct ClassRow {
    const char* name;
    WNDPROC proc;
    UINT style;
    const char* menu;
};

// Repaints the whole client area on a change of width or height, as contents scaled to the window
// need.
constexpr UINT kRedraw = CS_HREDRAW | CS_VREDRAW;

// The names must match the strings given to Make. CS_DBLCLKS is set for the row cells because
// Windows sends double-click messages only to classes that have it.
const ClassRow kClasses[] = {
    {"LQ8MAIN", MAINWNDPROC, kRedraw, "MAIN_MENU"},
    {"LQ8MAIN1", MAIN1WNDPROC, kRedraw, nullptr},
    {"LQ8MAIN2", MAIN2WNDPROC, kRedraw, nullptr},
    {"LQ8MAIN1TITLE", MAIN1TITLEWNDPROC, kRedraw, nullptr},
    {"LQ8ZNR", ZNRWNDPROC, kRedraw | CS_DBLCLKS, nullptr},
    {"LQ8ZPAR", ZPARWNDPROC, kRedraw | CS_DBLCLKS, nullptr},
    {"LQ8ZGR", ZGRWNDPROC, kRedraw | CS_DBLCLKS, nullptr},
    {"LQ8MOD1", MOD1WNDPROC, kRedraw, "MOD1_MENU"},
    {"LQ8MOD1GRAPH", MOD1GRAPHWNDPROC, kRedraw, nullptr},
    {"LQ8MOD1GIST", MOD1GISTWNDPROC, kRedraw, nullptr},
    {"LQ8MOD1TITLE", MOD1TITLEWNDPROC, kRedraw, nullptr},
    {"LQ8SPECTR", SPECTRWNDPROC, kRedraw, "MENU_SPECTR"},
    {"LQ8KOR", KORWNDPROC, kRedraw, "MENU_KOR"},
    {"LQ8NE", NEWNDPROC, kRedraw, "MENU_PREOBR"},
    {"LQ8FILTER", FILTERWNDPROC, kRedraw, "MENU_PREOBR"},
    {"LQ8OGRAN", OGRANWNDPROC, kRedraw, "MENU_PREOBR"},
    {"LQ8TEORSUM", TEORSUMWNDPROC, kRedraw, "MENU_TEORSUM"},
    {"static_bmp", classes::BMPWNDPROC, kRedraw, nullptr},
};

constexpr DWORD kChild = WS_CHILD | WS_BORDER;
// Lacks WS_VISIBLE, so a popup and the controls in it stay off the screen until the popup is
// shown.
constexpr DWORD kPopup = WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX;
constexpr int D = CW_USEDEFAULT;

// Creates the window of a slot and stores its handle; false when it failed.
bool Make(int slot, const char* cls, const char* title, DWORD style, int x, int y, int w, int h,
          int parent, int id = -1) {
    // For a child window this argument carries the control id; for the others null selects the
    // class menu.
    HMENU menuOrId = id >= 0 ? reinterpret_cast<HMENU>(static_cast<uintptr_t>(id)) : nullptr;
    // The slot is written only after CreateWindow returns, so messages handled during creation
    // still find the previous handle there.
    Hwnd[slot] = CreateWindow(cls, title, style, x, y, w, h, parent >= 0 ? Hwnd[parent] : nullptr,
                              menuOrId, hInst, nullptr);
    return Hwnd[slot] != nullptr;
}

// Shows and paints one of the windows visible from the start.
void Show(int slot) {
    ShowWindow(Hwnd[slot], SW_SHOW);
    // Paints at once instead of waiting for the message loop.
    UpdateWindow(Hwnd[slot]);
}

}  // namespace

int InitApp() {
    // The buffers come first, so they exist before any window procedure can run.
    AllocBuffers(Npixel, NN);
    ATOM last = 0;
    for (const ClassRow& c : kClasses) {
        WNDCLASS wc;
        wc.style = c.style;
        wc.lpfnWndProc = c.proc;
        wc.hInstance = hInst;
        wc.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        // Windows takes a system colour index plus one as a background brush.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_WINDOW + 1));
        wc.lpszMenuName = c.menu;
        wc.lpszClassName = c.name;
        last = RegisterClass(&wc);
    }
    return last != 0 ? 1 : 0;
}

// Stops at the first window that can't be created; those already made remain.
int CreateWins() {
    const int none = -1;  // no parent: a top-level window
    if (!Make(kSlotMain, "LQ8MAIN", "LQ-8", WS_OVERLAPPEDWINDOW, D, D, D, D, none)) return 0;
    Show(kSlotMain);
    if (!Make(kSlotTable, "LQ8MAIN1", nullptr, kChild, 0, 100, nWidth[kSlotMain],
              nHeight[kSlotMain] - 100, kSlotMain))
        return 0;
    Show(kSlotTable);
    if (!Make(kSlotPicture, "LQ8MAIN2", nullptr, kChild, 0, 0, nWidth[kSlotMain], 100, kSlotMain))
        return 0;
    Show(kSlotPicture);
    if (!Make(kSlotTableTitle, "LQ8MAIN1TITLE", nullptr, kChild, 0, 0, nWidth[kSlotTable], 20,
              kSlotTable))
        return 0;
    Show(kSlotTableTitle);
    // Five rows of three cells under the title row; products before divisions.
    const int H = (nHeight[kSlotTable] - 20) / 5;
    struct Column {
        int base;
        const char* cls;
    };
    for (const Column& col : {Column{kSlotRowNumber, "LQ8ZNR"}, Column{kSlotRowParams, "LQ8ZPAR"},
                              Column{kSlotRowDensity, "LQ8ZGR"}}) {
        for (int k = 0; k < kTableRows; ++k) {
            // Multiplying first spreads the rounding remainder over the rows: with a table height
            // of 333, row 4 starts at 20 + 1252 / 5 = 270, where four heights of 62 would give
            // 268.
            const int y = 20 + k * (nHeight[kSlotTable] - 20) / 5;
            int x = 0, w = 30;
            // The columns meet without gaps: at a table width of 640 the parameters cover 30 to
            // 370, the density 370 to 620, and the scroll bar the last 20 pixels.
            if (col.base == kSlotRowParams) x = 30, w = nWidth[kSlotTable] - 300;
            if (col.base == kSlotRowDensity) x = nWidth[kSlotTable] - 270, w = 250;
            if (!Make(col.base + k, col.cls, nullptr, kChild, x, y, w, H, kSlotTable)) return 0;
            Show(col.base + k);
        }
    }
    if (!Make(kSlotTableScroll, "scrollbar", nullptr, WS_CHILD | WS_VISIBLE | SBS_VERT,
              nWidth[kSlotTable] - 20, 20, 20, nHeight[kSlotTable] - 20, kSlotTable, 0))
        return 0;
    Show(kSlotTableScroll);
    SetScrollRange(Hwnd[kSlotTableScroll], SB_CTL, 0, 5, TRUE);

    // The popups and their children, created hidden; a child's id is its slot.
    if (!Make(kSlotModelling, "LQ8MOD1", "Моделирование", kPopup, D, D, D, D, kSlotTable)) return 0;
    if (!Make(kSlotModTitle, "LQ8MOD1TITLE", nullptr, kChild, 0, 0, nWidth[kSlotModelling], 20,
              kSlotModelling))
        return 0;
    // Together with the histogram this halves the window, the title's 20 pixels coming off the
    // upper half: a height of 400 gives 20 to 200 and 200 to 400.
    if (!Make(kSlotRealisation, "LQ8MOD1GRAPH", nullptr, kChild, 0, 20, nWidth[kSlotModelling],
              nHeight[kSlotModelling] / 2 - 20, kSlotModelling))
        return 0;
    if (!Make(kSlotHistogram, "LQ8MOD1GIST", nullptr, kChild, 0, nHeight[kSlotModelling] / 2,
              nWidth[kSlotModelling], nHeight[kSlotModelling] / 2, kSlotModelling))
        return 0;
    if (!Make(kSlotSpectrum, "LQ8SPECTR", "", kPopup, D, D, 400, 300, kSlotModelling)) return 0;
    if (!Make(kSlotKor, "LQ8KOR", "Корреляция", kPopup, D, D, 400, 300, kSlotModelling)) return 0;
    if (!Make(kSlotNe, "LQ8NE", "Нелинейный элемент", kPopup, D, D, 400, 300, kSlotMain)) return 0;
    if (!Make(kSlotNeOk, "button", "OK", WS_CHILD | WS_VISIBLE, nWidth[kSlotNe] - 80,
              nHeight[kSlotNe] - 40, 50, 25, kSlotNe, kSlotNeOk))
        return 0;
    if (!Make(kSlotNeBias, "edit", "0", WS_CHILD | WS_VISIBLE | WS_BORDER, 50,
              nHeight[kSlotNe] - 40, 50, 25, kSlotNe, kSlotNeBias))
        return 0;
    if (!Make(kSlotFilter, "LQ8FILTER", "Фильтр", kPopup, D, D, 400, 300, kSlotMain)) return 0;
    if (!Make(kSlotFilterOk, "button", "OK", WS_CHILD | WS_VISIBLE, nWidth[kSlotFilter] - 80,
              nHeight[kSlotFilter] - 40, 50, 25, kSlotFilter, kSlotFilterOk))
        return 0;
    if (!Make(kSlotFilterF1, "edit", "0", WS_CHILD | WS_VISIBLE | WS_BORDER, 50,
              nHeight[kSlotFilter] - 40, 50, 25, kSlotFilter, kSlotFilterF1))
        return 0;
    // Without WS_VISIBLE, unlike the first edge's field, this one stays hidden even when its popup
    // is shown, until it is shown itself.
    if (!Make(kSlotFilterF2, "edit", "0", WS_CHILD | WS_BORDER, 200, nHeight[kSlotFilter] - 40, 50,
              25, kSlotFilter, kSlotFilterF2))
        return 0;
    if (!Make(kSlotOgran, "LQ8OGRAN", "Ограничитель", kPopup, D, D, 400, 300, kSlotMain)) return 0;
    if (!Make(kSlotOgranOk, "button", "OK", WS_CHILD | WS_VISIBLE, nWidth[kSlotOgran] - 80,
              nHeight[kSlotOgran] - 40, 50, 25, kSlotOgran, kSlotOgranOk))
        return 0;
    // Both limit fields start hidden in the same way as the second filter edge.
    if (!Make(kSlotOgranMin, "edit", "0", WS_CHILD | WS_BORDER, 50, nHeight[kSlotOgran] - 40, 50,
              25, kSlotOgran, kSlotOgranMin))
        return 0;
    if (!Make(kSlotOgranMax, "edit", "0", WS_CHILD | WS_BORDER, 200, nHeight[kSlotOgran] - 40, 50,
              25, kSlotOgran, kSlotOgranMax))
        return 0;
    if (!Make(kSlotTeorSum, "LQ8TEORSUM", "Теоретическая сумма", kPopup, D, D, 400, 300, kSlotMain))
        return 0;
    return 0;
}

}  // namespace lq8
