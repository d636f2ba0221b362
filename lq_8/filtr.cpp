/*
 * Lets the user filter the realisation by choosing a band on its spectrum with two markers. Filtr
 * transforms Y and S in place, so Y holds spectrum data while the key loop runs, and both ways out
 * transform back before calling GetE and GetGist. F6 first calls CutBand with the bins under the
 * markers; Esc and F10 leave the spectrum as it is.
 */
#include "lq_8/filtr.h"

#include <cmath>
#include <utility>

#include "classes/bpf.h"
#include "classes/log2.h"
#include "lq_8/export.h"
#include "lq_8/get.h"
#include "lq_8/get_ch.h"
#include "lq_8/getgist.h"
#include "lq_8/gr_menu.h"
#include "lq_8/menu.h"
#include "lq_8/putgr.h"
#include "lq_8/putscr2.h"
#include "lq_8/putscr4.h"
#include "lq_8/screen.h"
#include "lq_8/text.h"
#include "lq_8/val.h"
#include "lq_8/vars.h"
#include "lq_8/window.h"
#include "platform/bgi/graphics.h"

namespace lq_8 {

namespace {

float Duration() {
    return static_cast<float>(double(X1) - double(X0));
}

// Half the sampling rate, the largest frequency the spectrum holds.
float HalfRate() {
    return static_cast<float>(double(Npixel) * 0.5 / (double(X1) - double(X0)));
}

void Transform(int16_t sign) {
    const int16_t p = classes::Log2(Npixel);
    // A negative Log2 result means no transform, leaving Y and S as they were.
    if (p >= 0) classes::Bpf(sign, Duration(), Y, S, p);
}

// Drawing at the same x a second time removes the marker, which is how the key loop moves it.
void Marker(int x) {
    MoveLine(x, 14 * DY_, 22 * DY_);
}

// The upper-frequency dialog: repeated until 0 < Fv <= half the sampling
// rate and the value is confirmed.
void UpperFrequency() {
    using namespace bgi;
    for (;;) {
        Win(15 * DX, 14 * DY_, 65 * DX, 17 * DY_, WHITE);
        TextAt(17 * DX, 15 * DY_, BLACK,
               Format("Верхняя частота вывода f=  %f    [Гц]", double(Fv)).c_str());
        Read_floatXY(44 * DX, 15 * DY_ - dy, Fv, &Fv, 10, WHITE, BLUE, BLACK, YELLOW, BROWN, GREEN);
        // NaN would slip through both comparisons, hence the separate test. A rejected value stays
        // in Fv and is the one the reopened dialog offers.
        if (!std::isfinite(Fv) || Fv <= 0.0f || Fv > HalfRate()) continue;
        if (graphmenu("Параметры заданны верно?", MenuYN, 15 * DX, 16 * DY_, 1, 2) != 1) break;
    }
}

}  // namespace

int Filtr() {
    const int n = Npixel < 0 ? 0 : (Npixel > kMaxPoints ? kMaxPoints : Npixel);
    // The samples are real, so the second array starts at zero; values left from an earlier run
    // would enter the transform.
    for (int j = 0; j < n; ++j) S[j] = 0.0f;

    PutScr2(0);
    WinPause(15 * DX, 14 * DY_, 65 * DX, 16 * DY_);
    Transform(-1);
    Fv = HalfRate();
    PutScr4();
    KeyHelp("Tab,<- и -> - грацицы фильтра, F6 - Фильтрация,F9-Верхняя частота вывода.");

    const int lowest = 8 * DX, highest = 78 * DX;
    int x[2] = {lowest, highest};
    int active = 0;
    Marker(x[0]);
    Marker(x[1]);
    ClrKBD();

    for (;;) {
        const int key = Get_Ch();
        int step = 0;
        switch (key) {
            case KEY_TAB:
                active = 1 - active;
                break;
            case KEY_LEFT:
                step = -1;
                break;
            case KEY_RIGHT:
                step = 1;
                break;
            case KEY_CTRL_LEFT:
                step = -5;
                break;
            case KEY_CTRL_RIGHT:
                step = 5;
                break;
            case KEY_F9:
                UpperFrequency();
                PutScr4();
                // The spectrum was redrawn up to the new Fv, so the old positions would stand for
                // other frequencies; both markers return to the edges.
                x[0] = lowest;
                x[1] = highest;
                Marker(x[0]);
                Marker(x[1]);
                break;
            case KEY_F6: {
                // The markers may cross, as each is limited just by the plot edges; CutBand gets
                // the left one first.
                if (x[0] > x[1]) std::swap(x[0], x[1]);
                CutBand(MarkerBin(x[0], DX), MarkerBin(x[1], DX));
                WinPause(15 * DX, 14 * DY_, 65 * DX, 16 * DY_);
                Transform(1);
                GetE();
                GetGist();
                PutScr2(LowerHalf());
                WaitResultKey(false);
                return 0;
            }
            case KEY_F2:
                ExportTable(SpectrumTable());
                break;
            case KEY_ESC:
            case KEY_F10:
                // The unchanged spectrum transformed back gives the realisation again.
                WinPause(10 * DX, 9 * DY_, 70 * DX, 11 * DY_);
                Transform(1);
                GetE();
                ClrKBD();
                GetGist();
                return 0;
            default:
                break;
        }
        if (step != 0) {
            int moved = x[active] + step;
            // With DX = 8 the limits are 64 and 624, so a step of -5 from 66 gives 61 and is held
            // at 64.
            if (moved < lowest) moved = lowest;
            if (moved > highest) moved = highest;
            if (moved != x[active]) {
                Marker(x[active]);
                x[active] = moved;
                Marker(x[active]);
            }
        }
    }
}

}  // namespace lq_8
