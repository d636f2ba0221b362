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
#include "platform/win/controls/controls.h"
#include "platform/win/gdi.h"
#include "platform/win/resource.h"
#include "platform/win/window.h"

namespace lq8 {

using namespace win;

HINSTANCE hInst = nullptr;

namespace {

struct ClassRow {
    const char* name;
    WNDPROC proc;
    UINT style;
    const char* menu;
};

constexpr UINT kRedraw = CS_HREDRAW | CS_VREDRAW;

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
constexpr DWORD kPopup = WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX;
constexpr int D = CW_USEDEFAULT;

// Creates the window of a slot and stores its handle; false when it failed.
bool Make(int slot, const char* cls, const char* title, DWORD style, int x, int y, int w, int h,
          int parent, int id = -1) {
    HMENU menuOrId = id >= 0 ? reinterpret_cast<HMENU>(static_cast<uintptr_t>(id)) : nullptr;
    Hwnd[slot] = CreateWindow(cls, title, style, x, y, w, h, parent >= 0 ? Hwnd[parent] : nullptr,
                              menuOrId, hInst, nullptr);
    return Hwnd[slot] != nullptr;
}

// Shows and paints one of the windows visible from the start.
void Show(int slot) {
    ShowWindow(Hwnd[slot], SW_SHOW);
    UpdateWindow(Hwnd[slot]);
}

}  // namespace

int InitApp() {
    AllocBuffers(Npixel, NN);
    ATOM last = 0;
    for (const ClassRow& c : kClasses) {
        WNDCLASS wc;
        wc.style = c.style;
        wc.lpfnWndProc = c.proc;
        wc.hInstance = hInst;
        wc.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_WINDOW + 1));
        wc.lpszMenuName = c.menu;
        wc.lpszClassName = c.name;
        last = RegisterClass(&wc);
    }
    return last != 0 ? 1 : 0;
}

int CreateWins() {
    if (!Make(0, "LQ8MAIN", "LQ-8", WS_OVERLAPPEDWINDOW, D, D, D, D, -1)) return 0;
    Show(0);
    if (!Make(1, "LQ8MAIN1", nullptr, kChild, 0, 100, nWidth[0], nHeight[0] - 100, 0)) return 0;
    Show(1);
    if (!Make(2, "LQ8MAIN2", nullptr, kChild, 0, 0, nWidth[0], 100, 0)) return 0;
    Show(2);
    if (!Make(3, "LQ8MAIN1TITLE", nullptr, kChild, 0, 0, nWidth[1], 20, 1)) return 0;
    Show(3);
    // Five rows of three cells under the title row; products before divisions.
    const int H = (nHeight[1] - 20) / 5;
    struct Column {
        int base;
        const char* cls;
    };
    for (const Column& col : {Column{4, "LQ8ZNR"}, Column{9, "LQ8ZPAR"}, Column{14, "LQ8ZGR"}}) {
        for (int k = 0; k < 5; ++k) {
            const int y = 20 + k * (nHeight[1] - 20) / 5;
            int x = 0, w = 30;
            if (col.base == 9) x = 30, w = nWidth[1] - 300;
            if (col.base == 14) x = nWidth[1] - 270, w = 250;
            if (!Make(col.base + k, col.cls, nullptr, kChild, x, y, w, H, 1)) return 0;
            Show(col.base + k);
        }
    }
    if (!Make(19, "scrollbar", nullptr, WS_CHILD | WS_VISIBLE | SBS_VERT, nWidth[1] - 20, 20, 20,
              nHeight[1] - 20, 1, 0))
        return 0;
    Show(19);
    SetScrollRange(Hwnd[19], SB_CTL, 0, 5, TRUE);

    // The popups and their children, created hidden.
    if (!Make(20, "LQ8MOD1", "Моделирование", kPopup, D, D, D, D, 1)) return 0;
    if (!Make(23, "LQ8MOD1TITLE", nullptr, kChild, 0, 0, nWidth[20], 20, 20)) return 0;
    if (!Make(21, "LQ8MOD1GRAPH", nullptr, kChild, 0, 20, nWidth[20], nHeight[20] / 2 - 20, 20))
        return 0;
    if (!Make(22, "LQ8MOD1GIST", nullptr, kChild, 0, nHeight[20] / 2, nWidth[20], nHeight[20] / 2,
              20))
        return 0;
    if (!Make(24, "LQ8SPECTR", "", kPopup, D, D, 400, 300, 20)) return 0;
    if (!Make(37, "LQ8KOR", "Корреляция", kPopup, D, D, 400, 300, 20)) return 0;
    if (!Make(25, "LQ8NE", "Нелинейный элемент", kPopup, D, D, 400, 300, 0)) return 0;
    if (!Make(26, "button", "OK", WS_CHILD | WS_VISIBLE, nWidth[25] - 80, nHeight[25] - 40, 50, 25,
              25, 26))
        return 0;
    if (!Make(27, "edit", "0", WS_CHILD | WS_VISIBLE | WS_BORDER, 50, nHeight[25] - 40, 50, 25, 25,
              27))
        return 0;
    if (!Make(28, "LQ8FILTER", "Фильтр", kPopup, D, D, 400, 300, 0)) return 0;
    if (!Make(29, "button", "OK", WS_CHILD | WS_VISIBLE, nWidth[28] - 80, nHeight[28] - 40, 50, 25,
              28, 29))
        return 0;
    if (!Make(30, "edit", "0", WS_CHILD | WS_VISIBLE | WS_BORDER, 50, nHeight[28] - 40, 50, 25, 28,
              30))
        return 0;
    if (!Make(31, "edit", "0", WS_CHILD | WS_BORDER, 200, nHeight[28] - 40, 50, 25, 28, 31))
        return 0;
    if (!Make(32, "LQ8OGRAN", "Ограничитель", kPopup, D, D, 400, 300, 0)) return 0;
    if (!Make(33, "button", "OK", WS_CHILD | WS_VISIBLE, nWidth[32] - 80, nHeight[32] - 40, 50, 25,
              32, 33))
        return 0;
    if (!Make(34, "edit", "0", WS_CHILD | WS_BORDER, 50, nHeight[32] - 40, 50, 25, 32, 34))
        return 0;
    if (!Make(35, "edit", "0", WS_CHILD | WS_BORDER, 200, nHeight[32] - 40, 50, 25, 32, 35))
        return 0;
    if (!Make(36, "LQ8TEORSUM", "Теоретическая сумма", kPopup, D, D, 400, 300, 0)) return 0;
    return 0;
}

}  // namespace lq8
