// The texts of the law table: a row's line on the main screen and the
// labels of the parameter dialog.
#pragma once

#include <cstdint>
#include <string>

namespace lq_8 {

// The name of law kind 1 ... 6 as the law menu lists it; "" for other kinds.
const char* LawName(int16_t kind);

// The line of a row of kind `kind` with parameters x0 = X[0][i] and
// x1 = X[1][i], "%f" with six decimals; "Пусто" for an empty row.
std::string LawLine(int16_t kind, float x0, float x1);

// The number of parameters the dialog of a kind edits (0 for empty rows).
int ParamCount(int16_t kind);

// The label of parameter p (0 or 1) in the dialog, formatted with its value.
std::string ParamLabel(int16_t kind, int p, float value);

// True when the values typed for a row of this kind are accepted: both used
// parameters finite single-precision numbers and within the kind's range
// (uniform: x0 < x1; arcsine and Weibull: both > 0; Poisson:
// 0 < x0 <= classes::kPoissonMaxLambda; normal, exponential: any finite values).
bool ParamsAccepted(int16_t kind, float x0, float x1);

}  // namespace lq_8
