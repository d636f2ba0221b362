/*
 * Turns a law's kind number and its parameters into display text, and checks typed parameters
 * before they are used. The functions keep no state and share one convention: parameter 0 is x0,
 * parameter 1 is x1, and one-parameter laws ignore x1. A new law therefore needs a case in each
 * switch, a name in Menu1 and a wider range in Known.
 */
#include "lq_8/lawtext.h"

#include <cmath>

#include "classes/poisson.h"
#include "lq_8/menu.h"
#include "lq_8/text.h"
#include "lq_8/val.h"
#include "lq_8/vars.h"

namespace lq_8 {

namespace {

// Guards the index into Menu1: kind 0 would read entry -1, and kind 7 would fetch the null that
// ends the table.
bool Known(int16_t kind) {
    return kind >= kUniform && kind <= kWeibull;
}

}  // namespace

// Law kind k is named by entry k - 1 of the law menu.
const char* LawName(int16_t kind) {
    return Known(kind) ? Menu1[kind - 1] : "";
}

std::string LawLine(int16_t kind, float x0, float x1) {
    const char* name = LawName(kind);
    switch (kind) {
        // With x0 = 0 and x1 = 2.5 the values print as 0.000000 and 2.500000.
        case kUniform:
            return Format("%s :   Мин.= %f; Макс.= %f", name, double(x0), double(x1));
        case kNormal:
            return Format("%s :   м=%f ;   б=%f", name, double(x0), double(x1));
        case kExponential:
            return Format("%s  :  b=%f ", name, double(x0));
        case kArcsine:
            // The amplitude comes first, as in Um*cos(2*Pi*f*t + phase).
            return Format("%s  : %f*cos(2*Pi*%f+random())", name, double(x1), double(x0));
        case kPoisson:
            return Format("%s  : л=%f", name, double(x0));
        case kWeibull:
            return Format("%s  : b=%f  ; c=%f", name, double(x0), double(x1));
        default:
            return "Пусто";
    }
}

int ParamCount(int16_t kind) {
    switch (kind) {
        case kUniform:
        case kNormal:
        case kArcsine:
        case kWeibull:
            return 2;
        case kExponential:
        case kPoisson:
            return 1;
        default:
            return 0;
    }
}

std::string ParamLabel(int16_t kind, int p, float value) {
    const double v = value;
    switch (kind) {
        case kUniform:
            // Any p other than 0 selects the label of the second parameter.
            return p == 0 ? Format("Минимальное значение  = %f", v)
                          : Format("Максимальное значение = %f", v);
        case kNormal:
            return p == 0 ? Format("Мат. ожидание      м  = %f", v)
                          : Format("Парам. масштаба    б  = %f", v);
        case kExponential:
            return Format("Параметр масштаба  b  = %f", v);
        case kArcsine:
            return p == 0 ? Format("Частота            f  = %f", v)
                          : Format("Амплитуда         Um  = %f", v);
        case kPoisson:
            return "Случайная величена  л  =";
        case kWeibull:
            return p == 0 ? Format("Парамерт массштаба b  = %f", v)
                          : Format("Парамерт формы     c  = %f", v);
        default:
            return "";
    }
}

bool ParamsAccepted(int16_t kind, float x0, float x1) {
    // Both are tested up front, but a one-parameter law looks at finite0 alone, so a leftover NaN
    // in x1 does not refuse it.
    const bool finite0 = std::isfinite(x0);
    const bool finite1 = std::isfinite(x1);
    switch (kind) {
        case kUniform:
            // The comparison is strict: 1 and 1 are refused as an interval of no width.
            return finite0 && finite1 && x0 < x1;
        case kNormal:
            return finite0 && finite1;
        case kExponential:
            return finite0;
        case kArcsine:
        case kWeibull:
            return finite0 && finite1 && x0 > 0.0f && x1 > 0.0f;
        case kPoisson:
            return finite0 && x0 > 0.0f && x0 <= classes::kPoissonMaxLambda;
        default:
            // An empty row has no parameters, so there is nothing to refuse.
            return true;
    }
}

}  // namespace lq_8
