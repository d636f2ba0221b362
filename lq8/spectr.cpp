#include "lq8/spectr.h"

#include <cmath>
#include <cstring>

#include "lq8/models.h"
#include "lq8/vars.h"

namespace lq8 {

namespace {

FilterEdgeView& EdgeView() {
    static FilterEdgeView view;
    return view;
}

}  // namespace

void SetFilterEdgeView(FilterEdgeView view) {
    EdgeView() = std::move(view);
}

bool SpectrumFitsFloat(int n, float span) {
    return std::isfinite(static_cast<float>(double(n) / span));
}

int CalcSpectr() {
    const float ta = static_cast<float>(double(X1) - X0);
    SP->Calc(Y, ta);
    std::memcpy(F, SP->F, sizeof(float) * Npixel);
    std::memcpy(S, SP->AMPL, sizeof(float) * Npixel);
    MaxFq = F[Npixel / 2];
    if (!(Filter_F1 < MaxFq)) Filter_F1 = 0.0f;
    if (Filter_F2 > MaxFq || !(Filter_F2 > Filter_F1)) Filter_F2 = MaxFq;
    if (EdgeView()) EdgeView()(Filter_F1, Filter_F2);
    return 0;
}

}  // namespace lq8
