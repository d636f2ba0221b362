#include "lq8/spectr.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "lq8/models.h"
#include "lq8/vars.h"

namespace lq8 {

namespace {

FilterEdgeView& EdgeView() {
    static FilterEdgeView view;
    return view;
}

// The last spectrum made: its samples and span, and the lines it gave. The
// filter window asks for the spectrum on every painting, mostly of the same
// realisation: its lines are then copied back, the same bits as made anew.
struct LastSpectrum {
    std::vector<float> samples, lines, amplitudes;
    float span = 0.0f;

    bool Of(const float* s, int n, float ta) const {
        return !samples.empty() && samples.size() == size_t(n) &&
               std::memcmp(&span, &ta, sizeof ta) == 0 &&
               std::memcmp(samples.data(), s, sizeof(float) * size_t(n)) == 0;
    }
};

LastSpectrum& Last() {
    static LastSpectrum last;
    return last;
}

// F and S for the N samples of Y spanning TA, through SP.
void Lines(int n, float ta) {
    LastSpectrum& last = Last();
    if (!last.Of(Y, n, ta)) {
        SP->Calc(Y, ta);
        last.samples.assign(Y, Y + n);
        last.lines.assign(SP->F, SP->F + n);
        last.amplitudes.assign(SP->AMPL, SP->AMPL + n);
        last.span = ta;
    }
    std::memcpy(F, last.lines.data(), sizeof(float) * size_t(n));
    std::memcpy(S, last.amplitudes.data(), sizeof(float) * size_t(n));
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
    Lines(Npixel, ta);
    MaxFq = F[Npixel / 2];
    if (!(Filter_F1 < MaxFq)) Filter_F1 = 0.0f;
    if (Filter_F2 > MaxFq || !(Filter_F2 > Filter_F1)) Filter_F2 = MaxFq;
    if (EdgeView()) EdgeView()(Filter_F1, Filter_F2);
    return 0;
}

}  // namespace lq8
