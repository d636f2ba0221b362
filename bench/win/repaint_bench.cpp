// A full repaint of a 1024 x 768 screen holding a main window with fifteen
// child windows and a popup that plots 4096 points with a dotted grid and
// labels, beside one fill of the whole screen measured in the same run. The
// "ratio" counter is the repaint's time over the fill's (target: at most 3).
// BM_DragFrameOverFill measures the case the target is for: the popup
// following a dragged sizing frame (repainted, composed where it changed).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/common/over_fill.h"
#include "platform/gfx/painter.h"
#include "platform/win/core/gdi.h"
#include "platform/win/core/layer.h"
#include "platform/win/core/window.h"

namespace {

using namespace win;

HWND gMain = nullptr, gPopup = nullptr;
std::vector<HWND> gCells;
std::vector<POINT> gCurve;

LRESULT MainProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_SIZE && gCells.size() == 15) {
        const int w = LOWORD(lp), hh = HIWORD(lp) - 100;
        for (int k = 0; k < 5; ++k) {
            const int y = 100 + k * hh / 5;
            MoveWindow(gCells[size_t(k)], 0, y, 30, hh / 5, TRUE);
            MoveWindow(gCells[size_t(5 + k)], 30, y, w - 300, hh / 5, TRUE);
            MoveWindow(gCells[size_t(10 + k)], w - 270, y, 250, hh / 5, TRUE);
        }
        return 0;
    }
    return DefWindowProc(h, m, wp, lp);
}

// A cell with a centred line of text, as the law table's cells.
LRESULT CellProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        const char* text = "Нормальный закон";
        SIZE ext;
        GetTextExtentPoint(dc, text, 16, &ext);
        RECT r;
        GetClientRect(h, &r);
        TextOut(dc, (r.right - ext.cx) / 2, (r.bottom - ext.cy) / 2, text, 16);
        EndPaint(h, &ps);
        return 0;
    }
    return DefWindowProc(h, m, wp, lp);
}

// The popup: a dotted blue grid with labels and a red curve through 4096 points.
LRESULT PlotProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        RECT r;
        GetClientRect(h, &r);
        const int l = 30, t = 30, rt = r.right - 30, b = r.bottom - 30;
        HPEN grid = CreatePen(PS_DOT, 1, RGB(0, 0, 255));
        HPEN old = SelectObject(dc, grid);
        char label[20];
        for (int i = 0; i <= 4; ++i) {
            const int x = l + i * (rt - l) / 4, y = b + i * (t - b) / 4;
            MoveTo(dc, x, b);
            LineTo(dc, x, t);
            MoveTo(dc, l, y);
            LineTo(dc, rt, y);
            std::snprintf(label, sizeof label, "%3.2f", i * 0.25);
            TextOut(dc, x, b, label, 4);
            TextOut(dc, l - 25, y - 5, label, 4);
        }
        HPEN curve = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
        SelectObject(dc, curve);
        const int n = int(gCurve.size());
        MoveTo(dc, l + gCurve[0].x * (rt - l) / 4096, b - gCurve[0].y * (b - t) / 1000);
        for (int i = 1; i < n; ++i)
            LineTo(dc, l + gCurve[size_t(i)].x * (rt - l) / 4096,
                   b - gCurve[size_t(i)].y * (b - t) / 1000);
        SelectObject(dc, old);
        DeleteObject(grid);
        DeleteObject(curve);
        EndPaint(h, &ps);
        return 0;
    }
    return DefWindowProc(h, m, wp, lp);
}

bool StartOnce() {
    static bool started = false;
    if (started) return true;
    host::Settings settings;
    settings.headless = true;
    LayerOptions options;
    options.settings = settings;
    std::string error;
    if (!StartLayer(options, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    auto reg = [](const char* name, WNDPROC proc) {
        WNDCLASS wc;
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = proc;
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = name;
        RegisterClass(&wc);
    };
    reg("Main", MainProc);
    reg("Cell", CellProc);
    reg("Plot", PlotProc);
    for (int i = 0; i < 4096; ++i)
        gCurve.push_back({i, 500 + int(400 * std::sin(i * 0.01) * std::cos(i * 0.0007))});
    gMain = CreateWindow("Main", "LQ-8", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1024, 768, nullptr,
                         nullptr, nullptr, nullptr);
    for (int i = 0; i < 15; ++i)
        gCells.push_back(CreateWindow("Cell", nullptr, WS_CHILD | WS_BORDER | WS_VISIBLE, 0, 0, 10,
                                      10, gMain, reinterpret_cast<HMENU>(intptr_t(i)), nullptr,
                                      nullptr));
    MoveWindow(gMain, 0, 0, 1024, 767, TRUE);
    MoveWindow(gMain, 0, 0, 1024, 768, TRUE);
    gPopup = CreateWindow("Plot", "Фильтр", WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX,
                          CW_USEDEFAULT, CW_USEDEFAULT, 400, 300, gMain, nullptr, nullptr, nullptr);
    ShowWindow(gPopup, SW_SHOW);
    SettleScreen();
    started = true;
    return true;
}

void Repaint() {
    const UINT all = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME | RDW_UPDATENOW;
    RedrawWindow(gMain, nullptr, all);
    RedrawWindow(gPopup, nullptr, all);
    benchmark::DoNotOptimize(&ComposeScreen());
}

void BM_FullScreenFill(benchmark::State& state) {
    bench::FullScreenFill(state);
}

void BM_FullRepaint(benchmark::State& state) {
    if (!StartOnce()) {
        state.SkipWithError("the windowing layer did not start");
        return;
    }
    for (auto _ : state) Repaint();
}

// The fill and the repaint alternately in one loop: the ratio of their times.
void BM_RepaintOverFill(benchmark::State& state) {
    if (!StartOnce()) {
        state.SkipWithError("the windowing layer did not start");
        return;
    }
    bench::OverFill(state, Repaint);
}

// What a dragged sizing frame costs: the popup one pixel wider or narrower,
// repainted and composed, over the fill.
void BM_DragFrameOverFill(benchmark::State& state) {
    if (!StartOnce()) {
        state.SkipWithError("the windowing layer did not start");
        return;
    }
    RECT r;
    GetWindowRect(gPopup, &r);
    int step = 0;
    bench::OverFill(state, [&] {
        MoveWindow(gPopup, r.left, r.top, r.right - r.left + (step++ & 1), r.bottom - r.top, TRUE);
        UpdateWindow(gPopup);
        benchmark::DoNotOptimize(&ComposeScreen());
    });
}

BENCHMARK(BM_FullScreenFill);
BENCHMARK(BM_FullRepaint);
BENCHMARK(BM_RepaintOverFill);
BENCHMARK(BM_DragFrameOverFill);

}  // namespace

BENCHMARK_MAIN();
