/*
 * Counts the samples per interval in the shared array G, then scales the counts in place to a
 * density.
 */
#include "lq_8/getgist.h"

#include "lq_8/vars.h"
#include "platform/util/convert.h"

namespace lq_8 {

void GetGist() {
    const int intervals = NN < 0 ? 0 : (NN > kMaxIntervals ? kMaxIntervals : NN);
    const int points = Npixel < 0 ? 0 : (Npixel > kMaxPoints ? kMaxPoints : Npixel);
    const float dt = static_cast<float>((double(Y1) - double(Y0)) / double(NN));
    for (int b = 0; b < intervals; ++b) G[b] = 0.0f;
    for (int j = 0; j < points; ++j) {
        const int16_t b = util::ToInt16((double(Y[j]) - double(Y0)) / double(dt));
        if (b >= 0 && b < intervals) G[b] = static_cast<float>(double(G[b]) + 1.0);
    }
    // With 200 samples and dt = 0.5, a count of 40 becomes 40 / (200 * 0.5) = 0.4.
    for (int b = 0; b < intervals; ++b)
        G[b] = static_cast<float>(double(G[b]) / (double(Npixel) * double(dt)));
}

}  // namespace lq_8
