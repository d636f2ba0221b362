/*
 * Lets the user pick a transformer with a movable band and runs the one taken with Enter. The
 * nonlinear element and the limiter overwrite the shared samples Y in place, so their results feed
 * whatever reads Y next. Both then go through ShowTransformed, while the histogram row shows Y as
 * it stands.
 */
#include "lq_8/newunit.h"

#include <string>

#include "lq_8/export.h"
#include "lq_8/filtr.h"
#include "lq_8/get_ch.h"
#include "lq_8/getgist.h"
#include "lq_8/loadfile.h"
#include "lq_8/ne.h"
#include "lq_8/putne.h"
#include "lq_8/putscr2.h"
#include "lq_8/putscr3.h"
#include "lq_8/screen.h"
#include "lq_8/val.h"
#include "lq_8/vars.h"
#include "lq_8/window.h"

namespace lq_8 {

// Also set when the list is left with Esc or F10, so it does not tell whether a transformer ran.
uint8_t TypeUnit = 0;

namespace {

enum Unit { kNone = 0, kNonlinear = 1, kHistogram = 2, kFilter = 3, kLimiter = 4, kBlank = 5 };

void UnitBand(int row) {
    Band(20 * DX, 50 * DX, (15 + row) * DY_);
}

// The transformed realisation under the law table, then a key.
void ShowTransformed() {
    // These run after Y has changed and before the drawing, so that the screen matches the new
    // samples.
    GetE();
    GetGist();
    PutScr2(LowerHalf());
    WaitResultKey(false);
}

void RunUnit(int row) {
    switch (row) {
        case kNonlinear: {
            // The name starts empty: no file chosen means no file to open.
            std::string name;
            LoadFile("*.dat", &name);
            WinPause(10 * DX, 15 * DY_, 70 * DX, 17 * DY_);
            // Y is transformed only after "Да"; an unreadable file or a refusal leaves the samples
            // as they were.
            if (PutNe(name) == 1) {
                Ne();
                ShowTransformed();
            }
            break;
        }
        case kHistogram:
            GetGist();
            PutScr2(0);
            PutScr3();
            ClrKBD();
            WaitResultKey(true);
            break;
        case kFilter:
            Filtr();
            break;
        case kLimiter:
            Limit();
            ShowTransformed();
            break;
        default:
            break;
    }
}

}  // namespace

void Limit() {
    // Keeps the loop inside Y whatever Npixel holds; a negative count means no samples.
    const int n = Npixel < 0 ? 0 : (Npixel > kMaxPoints ? kMaxPoints : Npixel);
    for (int i = 0; i < n; ++i)
        if (Y[i] < 0.0f) Y[i] = 0.0f;
}

int NewUnit() {
    int row = 0;
    TypeUnit = 0;
    UnitBand(row);
    for (;;) {
        const int key = Get_Ch();
        // Stays equal to row at either end of the list, so the band is not redrawn there.
        int next = row;
        if (key == KEY_UP && row > 0) next = row - 1;
        if (key == KEY_DOWN && row < kBlank) next = row + 1;
        if (next != row) {
            UnitBand(next);
            UnitBand(row);
            row = next;
        }
        if (key == KEY_ENTER) {
            TypeUnit = uint8_t(row);
            RunUnit(row);
            return 1;
        }
        if (key == KEY_ESC || key == KEY_F10) {
            TypeUnit = uint8_t(row);
            return 1;
        }
    }
}

}  // namespace lq_8
