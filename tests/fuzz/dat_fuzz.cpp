// LQ_8's data file of the nonlinear element: read, drawn on a headless
// screen for the student to accept, and applied to a realisation, whose
// every output must be one of the characteristic's 512 values.
#include <cstring>

#include "fuzz_util.h"
#include "lq_8/ne.h"
#include "lq_8/putne.h"
#include "lq_8/vars.h"
#include "lq_8/window.h"
#include "platform/bgi/graphics.h"
#include "platform/bgi/host_link.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // No input: every question is answered by Esc.
    if (!bgi::UseInputScript("")) std::abort();
    int driver = bgi::VGA, mode = bgi::VGAHI;
    bgi::initgraph(&driver, &mode, "");
    if (bgi::graphresult() != bgi::grOk) std::abort();
    lq_8::SetScreenMetrics();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string in = fuzz::OwnPath("in.dat");
    fuzz::WriteFile(in, data, size);
    lq_8::NeData decoded;
    const bool valid = lq_8::DecodeNeData(data, size, &decoded);
    lq_8::PutNe(in);  // draws the characteristic, or says the file cannot serve
    if (!valid) return 0;

    lq_8::SetNe(decoded);
    // The realisation: the bytes after the data as samples, else a ramp over
    // the axis and beyond it.
    lq_8::Npixel = 128;
    const float from = float(double(decoded.n_0X) * lq_8::nMX);
    const float span = float(double(decoded.nSX) * lq_8::nMX);
    for (int i = 0; i < lq_8::Npixel; ++i) {
        const size_t at = size_t(lq_8::kDataFileSize) + 4 * size_t(i);
        if (at + 4 <= size)
            std::memcpy(&lq_8::Y[i], data + at, 4);
        else
            lq_8::Y[i] = from + span * (float(i) / 64.0f - 0.5f);
    }
    lq_8::Ne();
    for (int i = 0; i < lq_8::Npixel; ++i) {
        bool found = false;
        for (int k = 0; k < lq_8::kNePoints && !found; ++k)
            found = std::memcmp(&lq_8::Y[i], &lq_8::S[k], 4) == 0;
        if (!found) fuzz::Broken("an output that is not a value of the characteristic");
    }
    return 0;
}
