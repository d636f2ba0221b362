/*
 * Keeps the laws packed from slot 0, with ZAK_EMPTY marking the free slots behind them. Add and
 * Delete both work through CurrentPos, so the caller selects an entry before deleting it.
 * CheckLawParams is separate: it judges values before they are stored and reads only Npixel
 * besides its arguments.
 */
#include "lq8/table.h"

#include <cmath>

#include "classes/poisson.h"
#include "lq8/vars.h"
#include "platform/util/convert.h"

namespace lq8 {

ZAKONTABLE ZT;

ZAKONTABLE::ZAKONTABLE() {
    ClearAll();
}

// CurrentPos stays put, so it then names the entry that followed, or an empty slot if the last one
// went.
int ZAKONTABLE::Delete() {
    if (t[CurrentPos] == ZAK_EMPTY) return 0;
    for (int i = CurrentPos; i <= kTableMax - 2; ++i) {
        t[i] = t[i + 1];
        p1[i] = p1[i + 1];
        p2[i] = p2[i + 1];
        p3[i] = p3[i + 1];
    }
    // Needed for a full table, where the shift leaves slot 9 unchanged.
    t[TableSize - 1] = ZAK_EMPTY;
    --TableSize;
    return 1;
}

// CurrentPos is left on a newly added ordinary law, so setP1 to setP3 then fill its parameters.
int ZAKONTABLE::Add(unsigned wParam) {
    if (IsFull()) return 0;
    if (t[0] == ZAK_FILE) return 0;
    CurrentPos = TableSize;
    setT(static_cast<int16_t>(wParam));
    // A file process stands alone: it replaces the laws already entered.
    if (wParam == static_cast<unsigned>(ZAK_FILE)) {
        ClearAll();
        t[0] = ZAK_FILE;
        CurrentPos = 1;
    }
    ++TableSize;
    return 1;
}

void ZAKONTABLE::ClearAll() {
    TableSize = 0;
    CurrentPos = 0;
    FirstPos = 0;
    for (int i = 0; i < kTableMax; ++i) {
        t[i] = ZAK_EMPTY;
        p1[i] = p2[i] = p3[i] = 0.0f;
    }
}

int CheckLawParams(int16_t kind, float p1, float p2, float p3) {
    auto finite = [](float a) { return std::isfinite(a); };
    switch (kind) {
        case ZAK_RAVNOM:
            return finite(p1) && finite(p2) && p1 < p2;
        case ZAK_NORMAL:
            return finite(p1) && finite(p2) && p2 != 0.0f;
        case ZAK_EXPONENT:
            return finite(p1) && p1 != 0.0f;
        case ZAK_ARCSIN:
            return finite(p1) && finite(p2) && finite(p3) && p1 != 0.0f && p2 != 0.0f;
        case ZAK_PUASSON:
            return finite(p1) && p1 != 0.0f && p1 <= classes::kPoissonMaxLambda;
        case ZAK_VEYBUL:
            return finite(p1) && finite(p2) && p1 > 0.0f && p2 > 0.0f;
        case ZAK_SYNCHRO: {
            if (!(finite(p1) && finite(p2) && finite(p3))) return 0;
            if (!(p1 >= 0.0f && p2 >= 0.0f && p2 <= 1.0f && p3 > 0.0f)) return 0;
            // The symbol counter runs up to p3 and the symbol length is Npixel / p3,
            // both in 16-bit integers.
            if (p3 >= 32767.0f) return 0;
            // With Npixel 4096, p3 = 0.25 gives 16384 and passes; 0.125 gives 32768 and is
            // refused.
            return std::trunc(double(Npixel) / p3) <= 32767.0;
        }
        case ZAK_FOTO:
            return finite(p1) && finite(p2) && p1 >= 0.0f && p2 >= 0.0f;
        default:
            return 0;
    }
}

}  // namespace lq8
